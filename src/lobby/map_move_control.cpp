/*
 * Follows one pointer from press to release and decides at the end whether it was a tap on a stage
 * marker. Update takes a sample from Primary; a press casts a ray into the scene and keeps a
 * marker in click, unless a control covers it. Later frames raise is_move once the pointer has
 * travelled too far, and the release calls OnPointerClick only if it is still down. is_move is not
 * lowered again before the next press, so dragging out and back remains a drag.
 */
#include "lobby/map_move_control.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "lobby/camera_move.h"
#include "lobby/level_item.h"

void MapMoveControl::Start() {
    is_move = false;
}

void MapMoveControl::InitState() {
    is_move = false;
}

// While a touch exists the mouse is ignored, so the two sources never mix within one sample.
MapMoveControl::Pointer MapMoveControl::Primary() {
    Pointer p;
    if (engine::Input::TouchCount() > 0) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        p.position = touch.position;
        p.pressed = touch.phase == engine::TouchPhase::Began;
        p.held = touch.phase == engine::TouchPhase::Moved ||
                 touch.phase == engine::TouchPhase::Stationary;
        p.released =
            touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
        return p;
    }
    p.position = engine::Input::MousePosition();
    p.pressed = engine::Input::GetMouseButtonDown(0);
    // The button also reads as down in the frame it is pressed, so that frame is excluded to keep
    // press and hold apart.
    p.held = engine::Input::GetMouseButton(0) && !p.pressed;
    p.released = engine::Input::GetMouseButtonUp(0);
    return p;
}

bool MapMoveControl::IsOverControl(engine::Vector2 point) {
    // The map's scroll surface is what a finger drags the map by; anything else is a control.
    CameraMove* cam = CameraMove::Instance.Get();
    engine::Transform* surface =
        cam && cam->Slide_parent ? cam->Slide_parent->GetTransform() : nullptr;
    // Hits on the scroll surface or its descendants are passed over, and the first other hit
    // decides. Without a surface, any hit counts as a control.
    for (engine::GameObject* hit : engine::UI::RaycastAll(point)) {
        engine::Transform* t = hit->GetTransform();
        if (surface && (t == surface || t->IsChildOf(surface))) continue;
        return true;
    }
    return false;
}

bool MapMoveControl::IsPointerOverUIObject() const {
    const engine::Vector2 at = engine::Input::TouchCount() > 0 ? engine::Input::GetTouch(0).position
                                                               : engine::Input::MousePosition();
    return IsOverControl(at);
}

bool MapMoveControl::IsTouchedUI() const {
    const bool mobile = engine::Application::IsMobilePlatform();
    if (mobile && engine::Input::TouchCount() > 0)
        return IsOverControl(engine::Input::GetTouch(0).position);
    return IsOverControl(engine::Input::MousePosition());
}

void MapMoveControl::Update() {
    const Pointer p = Primary();
    if (p.pressed) {
        click.Reset();
        is_move = false;
        down = p.position;
        downing = p.position;
        engine::Camera* cam = engine::Camera::Main();
        engine::RaycastHit hit;
        if (cam && engine::Physics::Raycast(cam->ScreenPointToRay({down.x, down.y, 0}), hit) &&
            hit.collider) {
            if (IsPointerOverUIObject()) {
                // Counting the press as a drag from the start keeps its release from tapping
                // anything.
                is_move = true;
            } else if (hit.collider->GetGameObject()->CompareTag(LevelItem::kTag)) {
                click = hit.collider->GetGameObject();
            }
        }
        return;
    }
    if (p.held) {
        downing = p.position;
        // Travel is measured from the press point, not the last frame: two moves of 3 pixels the
        // same way make 6 and a drag, while exactly 5 is still a tap.
        if (engine::Vector2::Distance(down, downing) > kDragPixels) is_move = true;
        return;
    }
    if (p.released) {
        downing = p.position;
        // A quick flick can end without a held frame in between, so the distance is tested again
        // here.
        if (engine::Vector2::Distance(down, downing) > kDragPixels) is_move = true;
        if (!is_move && click)
            if (auto* item = click->GetComponent<LevelItem>()) item->OnPointerClick();
        click.Reset();
    }
}
