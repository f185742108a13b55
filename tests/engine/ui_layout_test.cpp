// Rect layout under anchors and pivot, offsets, re-parenting, and canvases placed over the
// screen.
#include <gtest/gtest.h>

#include "engine/engine_all.h"
#include "engine/render/render_all.h"
#include "engine/ui/ui_all.h"

using namespace engine;

namespace {

EngineConfig Quiet() {
    EngineConfig c;
    c.logEcho = false;
    return c;
}

void ExpectRect(const Rect& r, const Rect& want) {
    EXPECT_NEAR(r.x, want.x, 1e-3f);
    EXPECT_NEAR(r.y, want.y, 1e-3f);
    EXPECT_NEAR(r.width, want.width, 1e-3f);
    EXPECT_NEAR(r.height, want.height, 1e-3f);
}

struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect world;       // under a 400 x 300 parent centred on the origin
    Rect worldWider;  // after the parent grows to 600 x 300
};

const LayoutCase kCases[] = {
    {"centre",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {100, 50},
     {10, 20},
     {-40, -5, 100, 50},
     {-40, -5, 100, 50}},
    {"lower left corner",
     {0, 0},
     {0, 0},
     {0, 0},
     {100, 50},
     {5, 5},
     {-195, -145, 100, 50},
     {-295, -145, 100, 50}},
    {"upper right corner",
     {1, 1},
     {1, 1},
     {1, 1},
     {80, 40},
     {-10, -10},
     {110, 100, 80, 40},
     {210, 100, 80, 40}},
    {"stretched with a margin",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {-20, -20},
     {0, 0},
     {-190, -140, 380, 280},
     {-290, -140, 580, 280}},
    {"top bar",
     {0, 1},
     {1, 1},
     {0.5f, 1},
     {0, 60},
     {0, 0},
     {-200, 90, 400, 60},
     {-300, 90, 600, 60}},
    {"left pivot",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0.5f},
     {100, 50},
     {0, 0},
     {0, -25, 100, 50},
     {0, -25, 100, 50}},
};

}  // namespace

TEST(UILayout, AnchorsPivotAndSizePlaceTheRectangle) {
    Engine e(Quiet());
    auto* parent = RectTransform::Of(GameObject::CreateWith<RectTransform>("Parent"));
    parent->SetSizeDelta({400, 300});
    for (const LayoutCase& c : kCases) {
        SCOPED_TRACE(c.name);
        parent->SetSizeDelta({400, 300});
        auto* rt = RectTransform::Of(GameObject::CreateWith<RectTransform>(c.name, parent));
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchoredPosition);
        e.Step();
        ExpectRect(rt->WorldRect(), c.world);
        // A growing parent drags edge-anchored children along and stretches stretched ones;
        // the anchored position holds.
        parent->SetSizeDelta({600, 300});
        ExpectRect(rt->WorldRect(), c.worldWider);
        EXPECT_EQ(rt->AnchoredPosition(), c.anchoredPosition);
    }
}

TEST(UILayout, OffsetsResizeAroundThePivot) {
    Engine e(Quiet());
    auto* parent = RectTransform::Of(GameObject::CreateWith<RectTransform>("Parent"));
    parent->SetSizeDelta({400, 300});
    auto* rt = RectTransform::Of(GameObject::CreateWith<RectTransform>("Fill", parent));
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({-20, -20});
    EXPECT_EQ(rt->OffsetMin(), Vector2(10, 10));
    EXPECT_EQ(rt->OffsetMax(), Vector2(-10, -10));
    // Growing by (40, 20) around a pivot of (0.25, 0.5) moves the corners 1:3 and 1:1. The new
    // pivot itself moves the rectangle (the anchored position holds): offsets (5, 10), (-15, -10).
    rt->SetPivot({0.25f, 0.5f});
    Vector2 delta{40, 20};
    Vector2 min = rt->OffsetMin(), max = rt->OffsetMax();
    rt->SetOffsetMin(min - Vector2(delta.x * 0.25f, delta.y * 0.5f));
    rt->SetOffsetMax(max + Vector2(delta.x * 0.75f, delta.y * 0.5f));
    EXPECT_EQ(rt->GetRect().Size(), Vector2(420, 300));
    EXPECT_EQ(rt->OffsetMin(), Vector2(-5, 0));
    EXPECT_EQ(rt->OffsetMax(), Vector2(15, 0));
}

TEST(UILayout, PositionWritesAndReparentingKeepTheRectInStep) {
    Engine e(Quiet());
    auto* a = RectTransform::Of(GameObject::CreateWith<RectTransform>("A"));
    a->SetSizeDelta({400, 300});
    auto* b = RectTransform::Of(GameObject::CreateWith<RectTransform>("B"));
    b->SetSizeDelta({200, 200});
    b->SetPosition({1000, 0, 0});
    auto* rt = RectTransform::Of(GameObject::CreateWith<RectTransform>("Item", a));
    rt->SetAnchors({0, 1}, {0, 1});  // the parent's upper-left corner
    rt->SetAnchoredPosition({30, -40});
    EXPECT_EQ(rt->LocalPosition(), Vector3(-170, 110, 0));
    // Writing the local position (as a tween does) moves the anchored position with it.
    rt->SetLocalPosition({-160, 100, 5});
    EXPECT_EQ(rt->AnchoredPosition(), Vector2(40, -50));
    EXPECT_EQ(rt->AnchoredPosition3D(), Vector3(40, -50, 5));
    // Re-parenting without keeping the world position keeps the anchored position.
    rt->SetParent(b, false);
    EXPECT_EQ(rt->AnchoredPosition(), Vector2(40, -50));
    EXPECT_EQ(rt->Position(), Vector3(1000 - 100 + 40, 100 - 50, 5));
    // Keeping the world position moves the anchored position instead.
    Vector3 world = rt->Position();
    rt->SetParent(a, true);
    EXPECT_EQ(rt->Position(), world);
    EXPECT_EQ(rt->AnchoredPosition(), Vector2(world.x + 200, world.y - 150));
    // Scale and rotation of the parent carry into the world rectangle.
    a->SetLocalScale({2, 2, 1});
    rt->SetAnchoredPosition({0, 0});
    rt->SetSizeDelta({10, 10});
    ExpectRect(rt->WorldRect(), {-410, 290, 20, 20});
}

TEST(UILayout, OverlayCanvasCoversTheScreenInPixels) {
    Engine e(Quiet());
    GameObject* root = GameObject::CreateWith<RectTransform>("Canvas");
    Canvas* canvas = root->AddComponent<Canvas>();
    auto* pause =
        RectTransform::Of(GameObject::CreateWith<RectTransform>("Pause", root->GetTransform()));
    pause->SetAnchors({1, 1}, {1, 1});
    pause->SetPivot({1, 1});
    pause->SetSizeDelta({100, 100});
    e.Step();
    ExpectRect(pause->WorldRect(), {980, 1820, 100, 100});
    // A scale factor shrinks the canvas's units, not its cover of the screen.
    canvas->SetScaleFactor(2);
    EXPECT_EQ(RectTransform::Of(root)->SizeDelta(), Vector2(540, 960));
    ExpectRect(pause->WorldRect(), {880, 1720, 200, 200});
    // A new resolution moves the top-anchored button with the screen's top edge.
    canvas->SetScaleFactor(1);
    Screen::SetResolution(1080, 1800);
    e.Step();
    ExpectRect(pause->WorldRect(), {980, 1700, 100, 100});
    EXPECT_EQ(UI::ScreenCenter(pause), Vector2(1030, 1750));
}

TEST(UILayout, CameraCanvasSitsInFrontOfItsCamera) {
    Engine e(Quiet());
    GameObject* camObj = GameObject::Create("UICamera");
    camObj->GetTransform()->SetPosition({0, 0, -10});
    Camera* cam = camObj->AddComponent<Camera>();
    GameObject* root = GameObject::CreateWith<RectTransform>("Canvas");
    Canvas* canvas = root->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(cam);
    canvas->SetPlaneDistance(50);
    auto* corner =
        RectTransform::Of(GameObject::CreateWith<RectTransform>("Corner", root->GetTransform()));
    corner->SetAnchors({0, 0}, {0, 0});
    corner->SetPivot({0, 0});
    corner->SetSizeDelta({108, 192});
    auto* button = corner->GetGameObject()->AddComponent<Button>();
    corner->GetGameObject()->AddComponent<Image>();
    int clicks = 0;
    button->OnClick().Subscribe([&] { ++clicks; });
    e.Step();
    EXPECT_NEAR(root->GetTransform()->Position().z, 40, 1e-4f);
    Vector2 c = UI::ScreenCenter(corner);
    EXPECT_NEAR(c.x, 54, 0.01f);
    EXPECT_NEAR(c.y, 96, 0.01f);
    UIClickResult r = UI::ClickWidget("Canvas/Corner");
    EXPECT_TRUE(r) << r.reason;
    EXPECT_EQ(clicks, 1);
    // The canvas follows its camera.
    camObj->GetTransform()->SetPosition({5, 0, -10});
    e.Step();
    EXPECT_NEAR(root->GetTransform()->Position().x, 5, 1e-4f);
    EXPECT_EQ(UI::Raycast({54, 96}), corner->GetGameObject());
}
