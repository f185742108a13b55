/*
 * Creates the lobby's map scene and its navigation in two separate passes. BuildStageMap registers
 * the map templates, then makes the camera, the map root and an invisible scroll view whose
 * changes drive CameraMove. BuildNavigation makes the pages, the menu buttons and the map
 * controls, and stores them in the fields of the given MainUIManager. Clicks go from there to
 * MenbuttonItem, UILevelControl or the main menu itself.
 */
#include "lobby/lobby_map_build.h"

#include <string>

#include "battle_ui/animation_event.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_all.h"
#include "lobby/camera_move.h"
#include "lobby/lobby_map_content.h"
#include "lobby/lobby_widgets.h"
#include "lobby/main_ui_manager.h"
#include "lobby/map_move_control.h"
#include "lobby/menbutton_item.h"
#include "lobby/menu_move.h"
#include "lobby/menubutton_control.h"
#include "lobby/ui_level_control.h"

using namespace LobbyWidgets;

namespace LobbyMapBuild {

namespace {

using engine::GameObject;
using engine::Transform;

// The map's scroll view lies under every screen.
constexpr int kMapCanvasOrder = -1;
// Scroll units of the map's view height, whatever the screen.
constexpr float kMapViewHeight = 1280;
// The layout size of the navigation: it sets the width of the bar and the distance between the
// slide anchors.
constexpr float kScreenW = 1080, kScreenH = 1920;

// An image for decoration only: it takes no raycasts, so touches reach what lies behind it or the
// button that holds it.
GameObject* Picture(const std::string& name, Transform* parent, engine::Vector2 size,
                    engine::Vector2 pos = {0, 0}) {
    GameObject* g = Panel(name, parent, size, pos);
    g->GetComponent<engine::Image>()->SetRaycastTarget(false);
    return g;
}

// A widget that covers its parent.
GameObject* Cover(const std::string& name, Transform* parent) {
    GameObject* g = Rect(name, parent);
    auto* r = engine::RectTransform::Of(g);
    r->SetAnchors({0, 0}, {1, 1});
    // With the anchors on opposite corners, a size delta of zero means exactly the parent's size,
    // and the widget follows when the parent changes.
    r->SetSizeDelta({0, 0});
    r->SetAnchoredPosition({0, 0});
    return g;
}

engine::SpriteRef MenuSprite(const std::string& name) {
    return engine::Sprite::Load("UI/Menu/" + name);
}

}  // namespace

void BuildStageMap() {
    // The templates are registered before UILevelControl is added below, so that they are there
    // whenever it asks for a group or a marker.
    LobbyMapContent::RegisterLobbyMapContent();
    const engine::json::Json settings = LobbyMapContent::Settings();
    // Without a camera section the view is an empty object, and the field of view, height and
    // pitch fall back to the values given below.
    const engine::json::Json view = settings.value("camera", engine::json::Json::object());

    GameObject* camObj = GameObject::Create("MapCamera");
    camObj->SetTag("MainCamera");
    auto* camera = camObj->AddComponent<engine::Camera>();
    // The lobby's sounds are heard at its camera.
    camObj->AddComponent<engine::AudioListener>();
    camera->SetFieldOfView(view.value("fieldOfView", 60.0f));
    camObj->GetTransform()->SetPosition({0, view.value("height", 12.0f), 0});
    camObj->GetTransform()->SetEulerAngles({view.value("pitch", 85.2364f), 0, 0});
    auto* move = camObj->AddComponent<CameraMove>();
    camObj->AddComponent<MapMoveControl>();

    // The map root carries the stage map; the camera opens it at its start.
    GameObject* map = GameObject::Create("Map");
    map->GetTransform()->SetLocalScale({2, 4, 2});
    map->AddComponent<UILevelControl>();
    // CameraMove gets its map root here and its scroll objects at the end of this function; the
    // scroll callback is subscribed only after all of them are set.
    move->map_parent = map;

    auto* canvasObj = GameObject::CreateWith<engine::RectTransform>("MapCanvas");
    auto* canvas = canvasObj->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(kMapCanvasOrder);
    // The scale makes the screen 1280 units high on every device: 1920 pixels give a factor of
    // 1.5, and 1920 / 1.5 is 1280. Scroll distances therefore mean the same on each screen.
    canvas->SetScaleFactor(static_cast<float>(engine::Screen::Height()) / kMapViewHeight);
    auto* viewObj =
        GameObject::CreateWith<engine::RectTransform>("ScrollView", canvasObj->GetTransform());
    auto* viewRect = engine::RectTransform::Of(viewObj);
    viewRect->SetAnchors({0, 0}, {1, 1});
    viewRect->SetSizeDelta({0, 0});
    viewRect->SetPivot({0.5f, 0});
    viewRect->SetAnchoredPosition({0, 0});
    // The surface the finger drags the map by: clear, but it takes touches.
    viewObj->AddComponent<engine::Image>()->SetColor(engine::Color::Clear());
    auto* scroll = viewObj->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    auto* content =
        GameObject::CreateWith<engine::RectTransform>("Content", viewObj->GetTransform());
    auto* contentRect = engine::RectTransform::Of(content);
    contentRect->SetAnchors({0.5f, 0}, {0.5f, 0});
    // Anchors and pivot lie on the bottom edge, so position 0 shows the lower end of the map and
    // added height extends upwards.
    contentRect->SetPivot({0.5f, 0});
    // The content starts exactly one view high, which leaves no distance to scroll until its
    // height is raised.
    contentRect->SetSizeDelta({static_cast<float>(engine::Screen::Width()), kMapViewHeight});
    contentRect->SetAnchoredPosition({0, 0});
    scroll->SetContent(contentRect);
    move->Slide_parent = viewObj;
    move->scrollRect = scroll;
    move->Slide = contentRect;
    scroll->OnValueChanged().Subscribe([move](engine::Vector2) { move->Move(); }, move);
}

void BuildNavigation(Transform* canvas, MainUIManager& menu) {
    GameObject* lobby = Cover("Lobby", canvas);
    // As the first sibling, the navigation lies below the other screens of the canvas.
    lobby->GetTransform()->SetAsFirstSibling();
    lobby->AddComponent<engine::Animator>()->SetController(kLobbyAnimator);
    lobby->AddComponent<AnimationEvent>();
    lobby->AddComponent<MenubuttonControl>();
    auto* move = lobby->AddComponent<MenuMove>();

    // The pages' home; its first two children are the background shown off the map page.
    GameObject* hall = Cover("大厅界面", lobby->GetTransform());
    GameObject* bg = Cover("背景", hall->GetTransform());
    bg->AddComponent<engine::Image>()->SetRaycastTarget(false);
    GameObject* strip = Picture("子弹滚动图", hall->GetTransform(), {kScreenW, 200}, {0, 300});
    // Both start hidden because the lobby opens on the map page, the one page left at full scale
    // below.
    bg->SetActive(false);
    strip->SetActive(false);
    menu.BlueBG = bg;
    menu.ZhiDan = strip;
    GameObject* pages[5];
    for (int i = 0; i < 5; ++i) {
        // Tasks, roles, mail and chests: their screens are not built yet, so their pages stay
        // empty.
        pages[i] = Cover(kPages[i], hall->GetTransform());
        // Index 2 is the map page. The others are scaled to zero and not deactivated, so their
        // objects stay active while they cannot be seen.
        if (i != 2) pages[i]->GetTransform()->SetLocalScale({0, 0, 0});
    }
    // The three anchors lie one layout width apart, at x = -1080, 0 and 1080, so a page placed at
    // the left or right one is just outside the middle one.
    move->left =
        Rect("left", lobby->GetTransform(), {kScreenW, kScreenH}, {-kScreenW, 0})->GetTransform();
    move->center = Rect("center", lobby->GetTransform(), {kScreenW, kScreenH})->GetTransform();
    move->right =
        Rect("right", lobby->GetTransform(), {kScreenW, kScreenH}, {kScreenW, 0})->GetTransform();

    // The menu sits on the bottom edge of the screen.
    GameObject* bar = Rect("MenuButtons", lobby->GetTransform(), {kScreenW, 180});
    auto* barRect = engine::RectTransform::Of(bar);
    barRect->SetAnchors({0.5f, 0}, {0.5f, 0});
    barRect->SetPivot({0.5f, 0});
    barRect->SetAnchoredPosition({0, 0});
    // Emptied first, so that a repeated build does not append to old entries. The buttons are then
    // pushed in type order, which makes the list index equal to the menu type.
    menu.menu_buttin.clear();
    for (int i = 0; i < 5; ++i) {
        engine::Button* button =
            ButtonWidget(kButtons[i], bar->GetTransform(), {200, MenbuttonItem::kClosedHeight},
                         {-432.0f + 216.0f * i, 0});
        GameObject* b = button->GetGameObject();
        Picture("底图", b->GetTransform(), {200, 120});
        auto* item = b->AddComponent<MenbuttonItem>();
        // The loop index serves as the type, the page index and the sprite number, so
        // MenubuttonType, kPages, kButtons and the menu_N files must keep the same order.
        item->type = static_cast<MenubuttonType>(i);
        item->plane = pages[i];
        const std::string n = std::to_string(i);
        item->Selected = MenuSprite("menu_" + n + "_on");
        item->UnSelect = MenuSprite("menu_" + n + "_off");
        item->Selected_Base = MenuSprite("底图_on");
        item->UnSelect_Base = MenuSprite("底图_off");
        b->AddComponent<engine::Animator>()->SetController(kMenuButtonAnimator);
        b->AddComponent<AnimationEvent>();
        button->OnClick().Subscribe([item] { item->OnClick(); }, item);
        menu.menu_buttin.push_back(b);
    }

    // The map controls hang under the main menu's plane when it has one, otherwise directly under
    // the canvas.
    Transform* plane = menu.MainPlane ? menu.MainPlane->GetTransform() : canvas;
    engine::Button* special = ButtonWidget("rangdom_level", plane, {180, 180}, {360, 250});
    Label("文本", special->GetTransform(), {180, 50}, {0, 30});
    Label("时间", special->GetTransform(), {180, 50}, {0, -40});
    special->GetGameObject()->SetActive(false);
    special->OnClick().Subscribe(
        [] {
            // The map is looked up at the time of the click and not captured, so a click without a
            // map does nothing.
            if (UILevelControl* map = UILevelControl::Instance.Get()) map->FightRandomLevel();
        },
        special);
    menu.rangdom_level = special->GetGameObject();

    MainUIManager* m = &menu;
    // The up arrow sits below the settings button in the top corner.
    engine::Button* up = ButtonWidget("up_positioning", plane, {110, 110}, {360, 420});
    engine::Button* down = ButtonWidget("down_positioning", plane, {110, 110}, {360, -300});
    for (engine::Button* arrow : {up, down}) {
        // Both arrows make the same call without a direction; LevelPositioning gets no hint which
        // of them was pressed.
        arrow->OnClick().Subscribe([m] { m->LevelPositioning(); }, m);
        arrow->GetGameObject()->SetActive(false);
    }
    menu.up_positioning = up->GetGameObject();
    menu.down_positioning = down->GetGameObject();
    // The side buttons' column belongs to the main menu; an empty one stands in without it.
    if (!menu.map_left_plane)
        menu.map_left_plane = Rect("map_left_plane", plane, {180, 760}, {-360, 250});
}

}  // namespace LobbyMapBuild
