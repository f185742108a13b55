/*
 * Moves a camera around the squad captain and shares control of the view with the joystick and the
 * FollowCamera. Update finds the captain, initialises the camera once a target is known, shifts it
 * by the captain's movement and then applies keys and held flags. While is_track is set the input
 * orbits and zooms this camera; otherwise it changes the FollowCamera's offset. InitCamera saves
 * the values that RecoveryCamera, ChangeCamera and the B key later restore, so it has to run
 * before them.
 */
#include "battle_ui/track_camera.h"

#include "battle/soldier.h"
#include "battle/soldier_mgr.h"
#include "engine/input/follow_camera.h"
#include "engine/input/input.h"
#include "engine/input/joystick.h"
#include "engine/render/camera.h"

engine::Ref<TrackCamera> TrackCamera::_intance;

namespace {
engine::Joystick* Stick() {
    return engine::GameObject::FindObjectOfType<engine::Joystick>();
}
engine::FollowCamera* Follow() {
    return engine::GameObject::FindObjectOfType<engine::FollowCamera>();
}
}  // namespace

void TrackCamera::Awake() {
    _intance = this;
}

void TrackCamera::OnDestroy() {
    // Reset only if the reference still points here, so that destroying an older camera doesn't
    // clear a newer one that has registered since.
    if (_intance.Get() == this) _intance.Reset();
}

// The captain's position, or the origin while there is no target.
engine::Vector3 TrackCamera::Captain() const {
    return _target_obj ? _target_obj->GetTransform()->Position() : engine::Vector3{};
}

// Places the camera 6 above the captain and _track_dis behind along world z: a captain at (10, 0,
// 5) with distance 20 gives (10, 6, -15). The stick's added rotation is saved before it is zeroed,
// since ChangeCamera hands it back when tracking ends.
void TrackCamera::InitCamera() {
    engine::Transform* t = GetGameObject()->GetTransform();
    t->SetPosition(Captain() + engine::Vector3{0, 6, -static_cast<float>(_track_dis)});
    _old_point = Captain();
    _start_point = t->Position();
    _old_qua = t->Rotation();
    if (auto* s = Stick()) {
        _old_camera_angle = s->AddedRotation();
        s->SetAddedRotation(0);
    }
    if (auto* f = Follow()) _old_man_camera_point = f->Offset();
}

// Returns to the starting offset from where the captain is now, not to _start_point, with the
// rotation saved by InitCamera. The stick goes back to 0 because the orbit it was following is
// undone.
void TrackCamera::RecoveryCamera() {
    engine::Transform* t = GetGameObject()->GetTransform();
    t->SetPosition(Captain() + engine::Vector3{0, 6, -static_cast<float>(_track_dis)});
    t->SetRotation(_old_qua);
    if (auto* s = Stick()) s->SetAddedRotation(0);
}

// Switching tracking on always starts from the default view, dropping any earlier orbit. Switching
// it off lowers this camera's depth to -2 and gives the stick the angle it had before InitCamera.
void TrackCamera::ChangeCamera() {
    is_track = !is_track;
    auto* cam = GetGameObject()->GetComponent<engine::Camera>();
    if (is_track) {
        if (cam) cam->SetDepth(0);
        RecoveryCamera();
    } else {
        if (cam) cam->SetDepth(-2);
        if (auto* s = Stick()) s->SetAddedRotation(_old_camera_angle);
    }
}

// The stick's added rotation turns by the same one degree as the camera, which keeps the stick's
// directions in step with the view. LeftArrow mirrors this.
void TrackCamera::RightArrow() {
    GetGameObject()->GetTransform()->RotateAround(Captain(), {0, 1, 0}, 1);
    if (auto* s = Stick()) s->SetAddedRotation(s->AddedRotation() + 1);
}
void TrackCamera::LeftArrow() {
    GetGameObject()->GetTransform()->RotateAround(Captain(), {0, 1, 0}, -1);
    if (auto* s = Stick()) s->SetAddedRotation(s->AddedRotation() - 1);
}
// Tilts around the captain's own right axis, not the camera's, so the result depends on which way
// the captain faces. _target_obj must be set; Update sees to that before calling.
void TrackCamera::UPArrow() {
    GetGameObject()->GetTransform()->RotateAround(Captain(), _target_obj->GetTransform()->Right(),
                                                  1);
}
void TrackCamera::DownArrow() {
    GetGameObject()->GetTransform()->RotateAround(Captain(), _target_obj->GetTransform()->Right(),
                                                  -1);
}
void TrackCamera::FarCamera() {
    _dis_mouse = 1;
}
void TrackCamera::CloseCamera() {
    _dis_mouse = -1;
}

void TrackCamera::Update() {
    using engine::Input;
    using engine::KeyCode;
    auto* squad = SoldierMgr::_Instance.Get();
    engine::GameObject* captain =
        squad && squad->_captain ? squad->_captain->GetGameObject() : nullptr;
    // Without a captain the whole frame is skipped, keys included.
    if (!captain) return;
    if (!_target_obj) {
        _target_obj = captain;
        InitCamera();
    }
    _target_obj = captain;
    engine::Transform* t = GetGameObject()->GetTransform();
    _new_point = Captain();
    // Adds only the captain's movement since the last frame, so the orbit and zoom offset the user
    // has chosen is kept while the camera follows.
    if (!(_new_point == _old_point)) {
        t->SetPosition(t->Position() + (_new_point - _old_point));
        _old_point = _new_point;
    }
    if (Input::GetKeyDown(KeyCode::C)) ChangeCamera();
    if (bFar) _dis_mouse = 1;
    if (bClose) _dis_mouse = -1;
    if (is_track) {
        // Steps one unit per frame along the line from captain to camera: 1 moves away, -1 moves
        // closer. Normalizing keeps the step equal at every distance.
        if (_dis_mouse != 0)
            t->SetPosition(t->Position() + (t->Position() - Captain()).Normalized() * _dis_mouse);
        if (bRight || Input::GetKey(KeyCode::RightArrow)) RightArrow();
        if (bLeft || Input::GetKey(KeyCode::LeftArrow)) LeftArrow();
        if (bUp || Input::GetKey(KeyCode::UpArrow)) UPArrow();
        if (bDown || Input::GetKey(KeyCode::DownArrow)) DownArrow();
        if (Input::GetKeyDown(KeyCode::B)) RecoveryCamera();
    } else {
        auto* f = Follow();
        if (f && _dis_mouse != 0) f->SetOffset(f->Offset() + f->Offset().Normalized() * _dis_mouse);
        if (f && Input::GetKeyDown(KeyCode::B)) f->SetOffset(_old_man_camera_point);
    }
}
