// Widget clicks as a touch would make them: refusals with their reasons, masks and draw
// order, the press-release-click sequence, and injected touches through the frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/engine_all.h"
#include "engine/render/render_all.h"
#include "engine/ui/ui_all.h"

using namespace engine;

namespace {

// With the echo off the log still records: the throwing-handler test below finds its messages
// through Debug::Contains.
EngineConfig Quiet() {
    EngineConfig c;
    c.logEcho = false;
    return c;
}

// An overlay canvas "Canvas" on the default 1080 x 1920 screen with a panel "界面" and a
// 200 x 100 button "暂停" at the screen centre; clicks are logged.
struct Scene {
    // Needs a live Engine, so both users build one first. The panel gets neither Image nor Button;
    // the "no button" case relies on that.
    Scene() {
        canvasObj = GameObject::CreateWith<RectTransform>("Canvas");
        canvas = canvasObj->AddComponent<Canvas>();
        panel = Rect("界面", canvasObj->GetTransform(), {0, 0}, {1080, 1920});
        button = MakeButton("暂停", panel, {0, 0}, {200, 100});
    }

    static GameObject* Rect(const char* name, Transform* parent, Vector2 pos, Vector2 size) {
        GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
        auto* rt = RectTransform::Of(go);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return go;
    }
    // The Image gives touches something to hit, the Button turns them into clicks. The handler
    // keeps `this` and the bare `name` pointer, so the Scene must stay where it was built and
    // `name` must outlive the button; the string literals passed here do.
    GameObject* MakeButton(const char* name, GameObject* parent, Vector2 pos, Vector2 size) {
        GameObject* go = Rect(name, parent->GetTransform(), pos, size);
        go->AddComponent<Image>();
        go->AddComponent<Button>()->OnClick().Subscribe(
            [this, name] { log.push_back(std::string("click ") + name); });
        return go;
    }
    // A full-screen image as the last child of `parent`.
    static GameObject* Mask(Transform* parent, const char* name = "Mask") {
        GameObject* go = Rect(name, parent, {0, 0}, {1080, 1920});
        go->AddComponent<Image>()->SetColor(Color(0, 0, 0, 0.5f));
        return go;
    }
    // Makes a root canvas of its own, beside the Scene's. The Scene's canvas keeps its default
    // order, so 0 here lets the later canvas win and -1 puts it behind.
    static GameObject* SecondCanvas(const char* name, int sortingOrder) {
        GameObject* go = GameObject::CreateWith<RectTransform>(name);
        go->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
        return go;
    }
    // Counts entries that begin with "click "; rfind with position 0 can match at the start alone.
    // Entries such as "down" and "up", which some tests add to the same log, are left out.
    int Clicks() const {
        int n = 0;
        for (const auto& l : log) n += l.rfind("click ", 0) == 0;
        return n;
    }

    // Plain pointers that the Scene never deletes. Once a test destroys the canvas they must not
    // be followed; the log stays usable.
    GameObject* canvasObj = nullptr;
    Canvas* canvas = nullptr;
    GameObject* panel = nullptr;
    GameObject* button = nullptr;
    std::vector<std::string> log;
};

class UIClick : public ::testing::Test {
  protected:
    // Runs one frame after the Scene is built and before the test body, so the body starts from a
    // canvas that has been through a step.
    void SetUp() override { engine.Step(); }
    // Must stay above `s`: members are built in order of declaration and destroyed in reverse, so
    // the engine exists before the Scene makes its objects and outlasts it.
    Engine engine{Quiet()};
    Scene s;
};

}  // namespace

TEST(UIClickCases, RefusesWithItsReasonOrClicksOnce) {
    struct Case {
        const char* name;
        std::function<void(Scene&)> setup;
        const char* path;
        // Holds just the tail of the message; the check puts the quoted path in front of it.
        const char* reason;  // empty: clicked
    };
    const Case cases[] = {
        {"plain", [](Scene&) {}, "Canvas/界面/暂停", ""},
        {"mask above", [](Scene& t) { t.Mask(t.canvasObj->GetTransform()); }, "Canvas/界面/暂停",
         "is blocked by 'Canvas/Mask'"},
        {"fully transparent mask still blocks",
         [](Scene& t) { t.Mask(t.canvasObj->GetTransform())->GetComponent<Image>()->SetAlpha(0); },
         "Canvas/界面/暂停", "is blocked by 'Canvas/Mask'"},
        {"mask in a page scaled to nothing",
         [](Scene& t) {
             // The mask itself stays active, enabled and a raycast target, so the zero scale of
             // its page is the one thing that keeps it from blocking.
             GameObject* page = t.Rect("页", t.canvasObj->GetTransform(), {0, 0}, {1080, 1920});
             page->GetTransform()->SetLocalScale({0, 0, 0});
             t.Mask(page->GetTransform());
         },
         "Canvas/界面/暂停", ""},
        {"mask that is no raycast target",
         [](Scene& t) {
             t.Mask(t.canvasObj->GetTransform())->GetComponent<Image>()->SetRaycastTarget(false);
         },
         "Canvas/界面/暂停", ""},
        {"mask in a group that lets hits through",
         [](Scene& t) {
             t.Mask(t.canvasObj->GetTransform())
                 ->AddComponent<CanvasGroup>()
                 ->SetBlocksRaycasts(false);
         },
         "Canvas/界面/暂停", ""},
        {"mask below",
         [](Scene& t) { t.Mask(t.canvasObj->GetTransform())->GetTransform()->SetAsFirstSibling(); },
         "Canvas/界面/暂停", ""},
        {"hidden mask", [](Scene& t) { t.Mask(t.canvasObj->GetTransform())->SetActive(false); },
         "Canvas/界面/暂停", ""},
        {"mask image disabled",
         [](Scene& t) {
             t.Mask(t.canvasObj->GetTransform())->GetComponent<Image>()->SetEnabled(false);
         },
         "Canvas/界面/暂停", ""},
        {"mask on a later canvas",
         [](Scene& t) { t.Mask(t.SecondCanvas("Overlay", 0)->GetTransform()); }, "Canvas/界面/暂停",
         "is blocked by 'Overlay/Mask'"},
        {"mask on a later canvas of lower order",
         [](Scene& t) { t.Mask(t.SecondCanvas("Back", -1)->GetTransform()); }, "Canvas/界面/暂停",
         ""},
        {"mask on a disabled canvas",
         [](Scene& t) {
             // Order 5 would put this mask above the button, so the click can get through only
             // because the canvas is disabled.
             GameObject* c = t.SecondCanvas("Overlay", 5);
             t.Mask(c->GetTransform());
             c->GetComponent<Canvas>()->SetEnabled(false);
         },
         "Canvas/界面/暂停", ""},
        {"not interactable",
         [](Scene& t) { t.button->GetComponent<Button>()->SetInteractable(false); },
         "Canvas/界面/暂停", "is not interactable"},
        {"group forbids interaction",
         [](Scene& t) { t.panel->AddComponent<CanvasGroup>()->SetInteractable(false); },
         "Canvas/界面/暂停", "is not interactable"},
        {"button disabled", [](Scene& t) { t.button->GetComponent<Button>()->SetEnabled(false); },
         "Canvas/界面/暂停", "is not interactable"},
        {"inactive parent", [](Scene& t) { t.panel->SetActive(false); }, "Canvas/界面/暂停",
         "is inactive"},
        {"no raycast target",
         [](Scene& t) { t.button->GetComponent<Image>()->SetRaycastTarget(false); },
         "Canvas/界面/暂停", "takes no hits at its centre"},
        {"off the screen",
         [](Scene& t) {
             // The centre moves to x = 540 + 2000 = 2540, far beyond the screen's width of 1080.
             RectTransform::Of(t.button)->SetAnchoredPosition({2000, 0});
         },
         "Canvas/界面/暂停", "is off the screen"},
        {"no button", [](Scene&) {}, "Canvas/界面", "takes no clicks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh engine and Scene for each case, so no mask or disabled part leaks into the next.
        Engine engine(Quiet());
        Scene s;
        c.setup(s);
        // The step comes after the setup, so the click is judged on the changed scene.
        engine.Step();
        UIClickResult r = UI::ClickWidget(c.path);
        // Looks at the first character, since comparing the pointer with "" would not compare
        // text.
        if (*c.reason == 0) {
            EXPECT_TRUE(r.clicked) << r.reason;
            EXPECT_EQ(r.target.Get(), s.button);
            EXPECT_EQ(s.Clicks(), 1);
        } else {
            EXPECT_FALSE(r.clicked);
            EXPECT_EQ(r.reason, "'" + std::string(c.path) + "' " + c.reason);
            EXPECT_EQ(s.Clicks(), 0);
        }
        // Repeated in each case: a path without an object gets its own reason, whatever state the
        // scene is in.
        EXPECT_EQ(UI::ClickWidget("Canvas/界面/继续").reason, "no object at 'Canvas/界面/继续'");
    }
}

TEST_F(UIClick, PressReleaseAndClickReachTheButtonInOrder) {
    auto* trigger = s.button->AddComponent<EventTrigger>();
    Vector2 at;
    trigger->AddListener(EventTriggerType::PointerDown, [&](PointerEventData& d) {
        s.log.push_back("down");
        at = d.position;
    });
    trigger->AddListener(EventTriggerType::PointerUp,
                         [&](PointerEventData&) { s.log.push_back("up"); });
    // A child label takes the hit; the press goes up to the s.button.
    GameObject* label = s.Rect("Text", s.button->GetTransform(), {0, 0}, {180, 80});
    // The label is 180 x 80 inside the 200 x 100 button, so it covers the centre. The colour tags
    // are part of the text, and the last check sees that the click left them alone.
    label->AddComponent<Text>()->SetText("<color=#FF0000>暂停</color>");
    EXPECT_EQ(UI::Raycast({540, 960}), label);
    UIClickResult r = UI::ClickWidget("Canvas/界面/暂停");
    EXPECT_TRUE(r) << r.reason;
    EXPECT_EQ(s.log, (std::vector<std::string>{"down", "up", "click 暂停"}));
    // ClickWidget presses at the widget's centre, here the middle of the screen.
    EXPECT_EQ(at, Vector2(540, 960));
    EXPECT_EQ(label->GetComponent<Text>()->GetText(), "<color=#FF0000>暂停</color>");
}

TEST_F(UIClick, SiblingOrderDecidesTheTopmostTarget) {
    // The new button spans x 490 to 690 and the old one 440 to 640. Both 560 and the old button's
    // centre at 540 lie in the overlap, while 680, tapped later, belongs to the new one alone.
    GameObject* other = s.MakeButton("继续", s.panel, {50, 0}, {200, 100});
    UIClickResult tap = UI::Tap({560, 960});
    EXPECT_EQ(tap.target.Get(), other);
    EXPECT_EQ(UI::ClickWidget("Canvas/界面/暂停").reason,
              "'Canvas/界面/暂停' is blocked by 'Canvas/界面/继续'");
    // The new order counts for the very next tap, with no step in between.
    s.button->GetTransform()->SetAsLastSibling();
    EXPECT_EQ(UI::Tap({560, 960}).target.Get(), s.button);
    EXPECT_TRUE(UI::ClickWidget("Canvas/界面/暂停"));
    // Where only the lower one lies, it still takes the touch.
    EXPECT_EQ(UI::Tap({540 + 50 + 90, 960}).target.Get(), other);
    // The topmost object comes first.
    EXPECT_EQ(UI::RaycastAll({560, 960}), (std::vector<GameObject*>{s.button, other}));
    // Four entries for five attempts: the refused ClickWidget logged nothing.
    EXPECT_EQ(s.log,
              (std::vector<std::string>{"click 继续", "click 暂停", "click 暂停", "click 继续"}));
}

TEST_F(UIClick, InjectedTouchesClickThroughTheFrame) {
    // Press and release each get a step, so they arrive in separate frames as a finger's would.
    auto tap = [&](Vector2 down, Vector2 up) {
        Input::InjectTouch({0, down, {}, TouchPhase::Began});
        engine.Step();
        Input::InjectTouch({0, up, {}, TouchPhase::Ended});
        engine.Step();
    };
    // A finger that slides by (5, 2) and stays on the button still clicks.
    tap({540, 960}, {545, 962});
    EXPECT_EQ(s.Clicks(), 1);
    // Released off the s.button: the press ends without a click.
    tap({540, 960}, {540, 1400});
    // The button's top edge is at 960 + 50 = 1010, so a release at 1400 is well outside and the
    // count stays at 1.
    EXPECT_EQ(s.Clicks(), 1);
    // Under a mask nothing gets through.
    s.Mask(s.canvasObj->GetTransform());
    tap({540, 960}, {540, 960});
    EXPECT_EQ(s.Clicks(), 1);
}

TEST_F(UIClick, AThrowingHandlerIsLoggedAndTheOthersRun) {
    auto* b = s.button->GetComponent<Button>();
    // A second subscriber beside the Scene's own, which must still log its click.
    b->OnClick().Subscribe([] { throw std::runtime_error("boom"); });
    auto* trigger = s.button->AddComponent<EventTrigger>();
    trigger->AddListener(EventTriggerType::PointerUp,
                         [&](PointerEventData&) { s.log.push_back("up"); });
    // The press handler throws before the release is due; "up" and the click below show that the
    // sequence goes on regardless.
    trigger->AddListener(EventTriggerType::PointerDown,
                         [](PointerEventData&) { throw std::logic_error("down"); });
    UIClickResult r = UI::ClickWidget("Canvas/界面/暂停");
    // The result tells that the click was delivered, not that its handlers succeeded.
    EXPECT_TRUE(r);
    EXPECT_EQ(s.log, (std::vector<std::string>{"up", "click 暂停"}));
    // The message names the event, the widget's path and the exception's text.
    EXPECT_TRUE(Debug::Contains("UI click on Canvas/界面/暂停: boom"));
    EXPECT_TRUE(Debug::Contains("UI pointer down on Canvas/界面/暂停: down"));
}

TEST_F(UIClick, WidgetsDestroyedMidPressLeaveNothingBehind) {
    // The press tears the whole screen down; the release then finds nothing to click.
    s.button->AddComponent<EventTrigger>()->AddListener(
        EventTriggerType::PointerDown, [&](PointerEventData&) { Destroy(s.canvasObj); });
    // Injected touches put a whole frame between press and release, so the canvas is destroyed
    // before the release arrives.
    Input::InjectTouch({0, {540, 960}, {}, TouchPhase::Began});
    engine.Step();
    Input::InjectTouch({0, {540, 960}, {}, TouchPhase::Ended});
    engine.Step();
    EXPECT_EQ(s.Clicks(), 0);
    EXPECT_EQ(UI::Raycast({540, 960}), nullptr);
    EXPECT_EQ(UI::ClickWidget("Canvas/界面/暂停").reason, "no object at 'Canvas/界面/暂停'");
    // A new screen in its place works as before.
    Scene again;
    engine.Step();
    // The same path now leads to the new Scene's button. Its click goes to the log of `again`, as
    // each Scene keeps its own.
    EXPECT_TRUE(UI::ClickWidget("Canvas/界面/暂停"));
    EXPECT_EQ(again.Clicks(), 1);
}
