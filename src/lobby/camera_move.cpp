/*
 * Ties the camera's z to the scroll content's y, so that scrolling the view moves the camera along
 * the map. Adaptation sizes the content and must run before a glide, because JumpLevel limits its
 * target with the difference_value set there. JumpLevel works out the target and Glide moves the
 * content towards it, while Move turns the content's y back into a camera position.
 * PositionDirection and StageScreenPoint only read this state.
 */
#include "lobby/camera_move.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "engine/ui/ui.h"
#include "lobby/level_item.h"
#include "lobby/main_ui_manager.h"
#include "lobby/map_move_control.h"
#include "lobby/ui_level_control.h"
#include "services/ui_data_manger.h"

engine::Ref<CameraMove> CameraMove::Instance;

namespace {
// Height of the scroll view in scroll units.
constexpr float kViewHeight = 1280;
// A glide ends this close to its target.
constexpr float kArrive = 10;
}  // namespace

void CameraMove::Awake() {
    Instance = this;
    Screen_H = static_cast<float>(engine::Screen::Height());
    Screen_W = static_cast<float>(engine::Screen::Width());
    Screen_Center = {Screen_H / 2, Screen_W / 2};
    if (Slide_parent && !scrollRect) scrollRect = Slide_parent->GetComponent<engine::ScrollRect>();
}

void CameraMove::OnDestroy() {
    // Another instance may have taken over in Awake, so only the current holder clears the
    // reference.
    if (Instance.Get() == this) Instance.Reset();
}

void CameraMove::Start() {
    OpenMap();
}

void CameraMove::OpenMap() {
    is_OpenMap = true;
    if (map_parent) {
        map_parent->SetActive(true);
        map_parent->GetTransform()->SetLocalScale({2, 4, 2});
    }
    if (Slide_parent) Slide_parent->SetActive(true);
    if (MainUIManager* menu = MainUIManager::_MainUIManager.Get())
        if (menu->map_left_plane) menu->map_left_plane->SetActive(true);
}

void CameraMove::CloseMap() {
    is_OpenMap = false;
    if (Slide_parent) Slide_parent->SetActive(false);
    // The map object stays active and is only scaled to nothing; OpenMap has to restore the 2, 4,
    // 2 scale to make it visible again.
    if (map_parent) map_parent->GetTransform()->SetLocalScale({0, 0, 0});
    if (MainUIManager* menu = MainUIManager::_MainUIManager.Get())
        if (menu->map_left_plane) menu->map_left_plane->SetActive(false);
}

void CameraMove::SetRectTransformDeltaSize(engine::RectTransform* rect, float x, float y) {
    UIDataManger::SetRectTransformDeltaSize(rect, {x, y});
}

void CameraMove::Adaptation(float allleng) {
    float d = 0.5625f - Screen_W / Screen_H;
    // Only screens wider than 0.5625 of their height get a correction. At 1536 by 2048 the ratio
    // is 0.75, so d is -0.1875 * 0.5 = -0.09375 and the content gets 192 units shorter; at 1080 by
    // 2400 d is 0.
    d = d > 0 ? 0 : d * 0.5f;
    difference_value = d;
    SetRectTransformDeltaSize(Slide.Get(), Screen_W, ratio * allleng + d * Screen_H);
    JumpLevel(true);
}

void CameraMove::JumpLevel(bool is_init) {
    UILevelControl* map = UILevelControl::Instance.Get();
    if (!map || !Slide) return;
    UIDataManger* toolkit = UIDataManger::_UIDataManger.Get();
    // With nothing selected yet, the newest stage's marker is asked to set up the selection.
    // Select_Obj is read again below for that reason.
    if (is_init && toolkit && toolkit->Now_leveltype > 0 && !map->Select_Obj && map->now_LevelObj)
        if (auto* item = map->now_LevelObj->GetComponent<LevelItem>()) item->InitSelectData();
    engine::GameObject* target = is_init ? map->Select_Obj.Get() : map->now_LevelObj.Get();
    // Nothing to glide to on a map without markers.
    if (!target) return;
    const float d = difference_value;
    // A marker at z 11 with d 0 gives -220 * (11 - 1) = -2200. Move turns that into camera z 10,
    // one unit short of the marker.
    targe = -SlideMove * (target->GetTransform()->Position().z - (d + 1));
    if (targe > 0) targe = 0;
    // The content may not scroll past its far end: a map length of 10 with d 0 allows down to
    // -(6400 - 1280) = -5120.
    const float lowest = -(map->alllength_Group * ratio + d * Screen_H - kViewHeight);
    if (targe < lowest) targe = lowest;
    // Stopping the running glide first keeps two of them from writing the content's position in
    // turn.
    StopCoroutine("Glide");
    StartCoroutine("Glide", Glide(is_init ? 0.016f : 0.1f));
}

engine::Routine CameraMove::Glide(float smoothTime) {
    // Leftover scroll movement would otherwise keep pushing the content against the glide.
    if (scrollRect) scrollRect->StopMovement();
    while (Slide) {
        engine::Vector3 p = Slide->LocalPosition();
        if (std::fabs(p.y - targe) < kArrive) {
            // Smoothing closes in ever more slowly, so the last few units are set in one step and
            // the routine ends.
            Slide->SetLocalPosition({p.x, targe, p.z});
            co_return;
        }
        Slide->SetLocalPosition(engine::Vector3::SmoothDamp(p, {p.x, targe, p.z}, a, smoothTime,
                                                            engine::Time::DeltaTime()));
        co_await engine::WaitForSeconds{tomove};
    }
}

void CameraMove::Move() {
    if (!Slide) return;
    engine::Transform* t = GetTransform();
    engine::Vector3 p = t->Position();
    t->SetPosition({p.x, p.y, -Slide->LocalPosition().y / SlideMove});
}

int CameraMove::PositionDirection() const {
    if (!is_OpenMap || !Slide) return 0;
    UILevelControl* map = UILevelControl::Instance.Get();
    if (!map || !map->now_LevelObj) return 0;
    // The same scale as in JumpLevel, without difference_value: a marker at z 11 gives 2200.
    // Content y -2150 is within 100 and returns 0, -1000 returns 2 and -3000 returns 1.
    const float toNewest = (map->now_LevelObj->GetTransform()->Position().z - 1) * SlideMove;
    const float y = Slide->LocalPosition().y;
    if (std::fabs(toNewest + y) < 100) return 0;
    return y > -toNewest ? 2 : 1;
}

std::optional<engine::Vector2> CameraMove::StageScreenPoint(int levelID) const {
    UILevelControl* map = UILevelControl::Instance.Get();
    auto* cam = GetComponent<engine::Camera>();
    LevelItem* item = map ? map->FindLevelItem(levelID) : nullptr;
    if (!cam || !item || !is_OpenMap) return std::nullopt;
    auto* collider = item->GetComponent<engine::Collider>();
    if (!collider || !collider->IsActiveAndEnabled()) return std::nullopt;
    const engine::Vector3 s = cam->WorldToScreenPoint(collider->GetBounds().center);
    // A point behind the camera can still have screen coordinates, so depth is tested as well. The
    // right and top edges are already outside.
    if (s.z <= 0 || s.x < 0 || s.y < 0 || s.x >= engine::Screen::Width() ||
        s.y >= engine::Screen::Height())
        return std::nullopt;
    const engine::Vector2 point{s.x, s.y};
    engine::RaycastHit hit;
    // The first collider the ray meets must be the marker's own; anything in front of it means a
    // tap would not reach it.
    if (!engine::Physics::Raycast(cam->ScreenPointToRay({s.x, s.y, 0}), hit) || !hit.collider ||
        hit.collider.Get() != collider)
        return std::nullopt;
    if (auto* taps = GetComponent<MapMoveControl>())
        if (taps->IsOverControl(point)) return std::nullopt;
    return point;
}
