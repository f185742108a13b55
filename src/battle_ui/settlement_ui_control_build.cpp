// The settlement screen's widget tree: a canvas over the battle screen with the result window,
// its banner, the victory panel (conditions rows, star bar, chest slots, rewards, buttons) and
// the defeat panel (the same figures and buttons, and the restart button).
#include "battle_ui/settlement_calls.h"
#include "battle_ui/settlement_ui_control.h"
#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

using namespace engine;

namespace {

// Above the battle screen, below the ad overlay.
constexpr int kSortingOrder = 200;

// Leaves the anchors as RectTransform creates them; FullScreen and Build change them afterwards
// where a rect must stretch with its parent.
GameObject* Widget(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent->GetTransform());
    auto* rt = RectTransform::Of(go);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return go;
}

// With the anchors on the parent's opposite corners, the size is an offset from the parent's own
// size, so {0, 0} makes the rect match the parent exactly at any resolution.
GameObject* FullScreen(const std::string& name, GameObject* parent) {
    GameObject* go = Widget(name, parent, {0, 0}, {0, 0});
    RectTransform::Of(go)->SetAnchors({0, 0}, {1, 1});
    return go;
}

// Raycasts are off because these images are decoration: several lie over a button, and a touch has
// to pass through them to the button's own image.
Image* Picture(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size) {
    auto* img = Widget(name, parent, pos, size)->AddComponent<Image>();
    img->SetRaycastTarget(false);
    return img;
}

Text* Label(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size, int font) {
    auto* t = Widget(name, parent, pos, size)->AddComponent<Text>();
    t->SetFontSize(font);
    t->SetAlignment(TextAnchor::MiddleCenter);
    t->SetRaycastTarget(false);
    return t;
}

// Unlike Picture, this leaves the image's raycast setting alone, since the button needs a graphic
// of its own to receive touches.
GameObject* Press(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size) {
    GameObject* go = Widget(name, parent, pos, size);
    go->AddComponent<Image>();
    go->AddComponent<Button>();
    return go;
}

void Animate(GameObject* go, const char* controller) {
    go->AddComponent<Animator>()->SetController(controller);
}

// The four figure rows: kills, rescues, survivors, bosses. Rows of the victory panel carry the
// conditions animation.
void FigureRows(GameObject* panel, bool conditions, SettlementUIControl& screen) {
    GameObject* board = Widget("等级评测背景", panel, {0, 380}, {900, 520});
    const std::pair<const char*, RollType> rows[] = {{"伤害", RollType::kills},
                                                     {"存储", RollType::saves},
                                                     {"生存", RollType::survivals},
                                                     {"Boss", RollType::boss}};
    // Four rows, 120 apart, land at y = 180, 60, -60 and -180, so they are centred on the board. A
    // row is 110 high, which leaves a gap of 10; a fifth row would need a new start value and a
    // taller board.
    float y = 180;
    for (const auto& [name, type] : rows) {
        GameObject* row = Widget(name, board, {0, y}, {860, 110});
        Label("标题", row, {-200, 0}, {360, 80}, 40);
        GameObject* base = Widget("数量底图", row, {200, 0}, {300, 90});
        base->AddComponent<Image>()->SetRaycastTarget(false);
        Label("数量", base, {0, 0}, {280, 80}, 44);
        Picture("感叹号", base, {170, 0}, {40, 60})->GetGameObject()->SetActive(false);
        // Build passes true only for the victory panel, so completionConditions ends up with four
        // entries in the order of the table above, and none that point at defeat rows.
        if (conditions) {
            Animate(row, "Anim/SettlementCondition");
            SettlementCalls::AddAnimationRelay(row);
            screen.completionConditions.push_back({type, Ref<GameObject>(row)});
        }
        y -= 120;
    }
}

// Gold, coins, experience and the buttons; the defeat panel also has the restart button.
GameObject* RewardBoard(GameObject* panel, bool restart, SettlementUIControl& screen) {
    GameObject* board = Widget("奖励面板", panel, {0, -420}, {1000, 700});
    GameObject* back = Widget("金币奖励背景", board, {0, 0}, {1000, 700});
    Label("奖励标题", back, {0, 320}, {600, 70}, 44);
    Label("金币标题", back, {-200, 190}, {360, 50}, 38);
    Label("得到金币数量", back, {-200, 240}, {360, 80}, 48);
    Label("场景中得到的金币", back, {200, 240}, {360, 80}, 40);
    Label("经验标题", back, {0, 80}, {400, 50}, 38);
    Label("经验奖励数量", back, {0, 130}, {400, 80}, 44);
    GameObject* more = Press("更多奖励", back, {-250, -120}, {360, 140});
    Picture("AD图标", more, {-130, 0}, {80, 80});
    Label("文本", more, {30, 10}, {280, 80}, 55);
    Label("提示", more, {0, -50}, {360, 40}, 26);
    // Same position and size as the better-reward button, so the two can stand in for each other
    // without the layout moving. Being a Picture without a Button, it shows the greyed state but
    // has no click handler.
    GameObject* gray = Picture("灰色按钮", back, {-250, -120}, {360, 140})->GetGameObject();
    Label("文本", gray, {30, 10}, {280, 80}, 55);
    Label("提示", gray, {0, -50}, {360, 40}, 26);
    GameObject* backButton = Press("返回按钮", back, {250, -120}, {360, 140});
    Label("文本", backButton, {0, 0}, {340, 100}, 50);
    // The handlers capture this Ref by value and test it at click time, so a click that arrives
    // after the screen has been destroyed does nothing. Capturing the screen reference itself
    // would leave it dangling in that case.
    Ref<SettlementUIControl> self(&screen);
    more->GetComponent<Button>()->OnClick().Subscribe(
        [self] {
            if (self) self->BetterReward();
        },
        &screen);
    backButton->GetComponent<Button>()->OnClick().Subscribe(
        [self] {
            if (self) self->Back();
        },
        &screen);
    if (restart) {
        GameObject* again = Press("重新开始", back, {0, -280}, {360, 140});
        Label("文本", again, {0, 0}, {340, 100}, 50);
        again->GetComponent<Button>()->OnClick().Subscribe(
            [self] {
                if (self) self->Restart();
            },
            &screen);
        // Starts hidden, so the defeat panel first appears with only the back and reward buttons
        // until other code activates this one.
        again->SetActive(false);
    }
    return board;
}

}  // namespace

// Builds top down, because each helper needs a live parent. The component is added before the
// panels since FigureRows and the loops below append to its vectors, while the single references
// are assigned only near the end; code that runs as the component is added cannot count on either.
GameObject* SettlementUIControl::Build(Transform* parent) {
    GameObject* root = GameObject::CreateWith<RectTransform>("SettlementUIControl", parent);
    RectTransform::Of(root)->SetAnchors({0, 0}, {1, 1});
    root->AddComponent<Canvas>()->SetSortingOrder(kSortingOrder);
    Animate(root, kController);
    SettlementCalls::AddAnimationRelay(root);
    auto* screen = root->AddComponent<SettlementUIControl>();

    GameObject* win = FullScreen("GameOverWin", root);
    win->AddComponent<Image>()->SetColor(Color(0, 0, 0, 0.6f));  // takes the battle's touches
    GameObject* banner = Widget("GameOver", win, {0, 760}, {900, 200});
    banner->AddComponent<Image>()->SetRaycastTarget(false);
    Label("文本", banner, {0, 0}, {860, 160}, 72);

    // Victory panel.
    GameObject* v = FullScreen("settlement_plane_v", win);
    FigureRows(v, true, *screen);
    GameObject* bar = Widget("进度条", v, {0, 40}, {900, 120});
    // Segment centres fall at x = -300, 0 and 300; at 290 wide they leave a gap of 10. The order
    // of creation is the order in progress_bar, so index 0 is the leftmost star.
    for (int i = 0; i < 3; ++i) {
        GameObject* seg =
            Widget("进度" + std::to_string(i + 1), bar, {-300.0f + 300 * i, 0}, {290, 60});
        Animate(seg, "Anim/SettlementStar");
        auto* fill = Picture("填充图", seg, {0, 0}, {260, 30});
        // A pivot on the left edge makes the fill grow to the right when only its width changes.
        // The shift to -130, half of the 260 width, keeps the full bar at -130..130; at width 130
        // it covers -130..0. With a centred pivot it would spread both ways.
        RectTransform::Of(fill->GetGameObject())->SetPivot({0, 0.5f});
        RectTransform::Of(fill->GetGameObject())->SetAnchoredPosition({-130, 0});
        // Centred on x = 130, the right end of the full fill, so the bar runs into the disk. The
        // disk has a child with the same name as the bar's fill, so a lookup has to start from the
        // right parent.
        auto* disk = Picture("底图", seg, {130, 0}, {96, 96});
        Picture("填充图", disk->GetGameObject(), {0, 0}, {64, 64});
        screen->progress_bar.push_back(Ref<GameObject>(seg));
    }
    GameObject* boxes = Widget("宝箱栏", v, {0, -130}, {900, 200});
    for (int i = 0; i < 3; ++i) {
        // Uses the same x positions as the star segments, which puts chest slot i directly below
        // segment i and lets one index serve both progress_bar and boxlist.
        GameObject* slot =
            Widget("宝箱位" + std::to_string(i + 1), boxes, {-300.0f + 300 * i, 0}, {200, 200});
        auto* chest = Picture("宝箱", slot, {0, 0}, {160, 160});
        Animate(chest->GetGameObject(), "Anim/SettlementBox");
        SettlementCalls::AddAnimationRelay(chest->GetGameObject());
        // Created after the chest, so as a later sibling it draws over it, and slightly larger so
        // that it shows around the edges. It stays inactive until an upgrade effect is wanted.
        auto* fx = Picture("efeect", slot, {0, 0}, {200, 200});
        Animate(fx->GetGameObject(), "Anim/SettlementBoxEffect");
        fx->GetGameObject()->SetActive(false);
        screen->boxlist.push_back(Ref<GameObject>(slot));
    }
    GameObject* tip = Widget("宝箱升级提示", v, {0, -250}, {600, 60});
    Label("文本", tip, {0, 0}, {580, 60}, 32);
    tip->SetActive(false);
    RewardBoard(v, false, *screen);

    // Defeat panel.
    GameObject* d = FullScreen("settlement_plane_d", win);
    FigureRows(d, false, *screen);
    RewardBoard(d, true, *screen);

    screen->settlement_plane_v = v;
    screen->settlement_plane_d = d;
    screen->GameOver_plane = banner;
    screen->GameOverWin = win;
    screen->box_parent = boxes;
    screen->boxUp_tip = tip;
    // The builder captures nothing, so it can run long after Build has returned. The image sits on
    // the child rather than the root, at the same 160 by 160 as the chests in the slots, so a
    // flying copy matches the one it lands on.
    screen->boxMove_obj = Resources::MakePrefab("BoxMove", [](Transform* p) {
        GameObject* go = GameObject::CreateWith<RectTransform>("BoxMove", p);
        RectTransform::Of(go)->SetSizeDelta({160, 160});
        auto* img = GameObject::CreateWith<RectTransform>("宝箱", go->GetTransform())
                        ->AddComponent<Image>();
        img->SetRaycastTarget(false);
        RectTransform::Of(img->GetGameObject())->SetSizeDelta({160, 160});
        return go;
    });
    // Both panels are off beneath an inactive window, so activating the window alone shows just
    // the backdrop and banner, and a panel has to be chosen separately. The root stays active,
    // which keeps its animator and component usable while the window is hidden.
    v->SetActive(false);
    d->SetActive(false);
    win->SetActive(false);
    return root;
}
