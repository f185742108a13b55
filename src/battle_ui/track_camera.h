// Developer camera that orbits and zooms around the squad captain, driven by keys and the
// debug panel's held buttons.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace engine {
class Camera;
}

// State is public because the debug panel writes to it directly: it sets _dis_mouse and the held
// flags, and Update acts on them in the next frame.
class TrackCamera : public engine::Behaviour {
  public:
    static engine::Ref<TrackCamera> _intance;

    engine::Ref<engine::GameObject> _target_obj;
    int _track_dis = 20;
    // True while this camera takes the input, false while it goes to the FollowCamera.
    bool is_track = true;
    // Zoom direction per frame: 1 away, -1 closer, 0 still. It keeps its value until something
    // writes another.
    float _dis_mouse = 0;
    // _old_point is the captain position already applied to the camera; its difference from
    // _new_point is the next shift.
    engine::Vector3 _old_point, _new_point, _start_point;
    engine::Quaternion _old_qua;
    float _old_camera_angle = 0;
    // The FollowCamera's offset at initialisation, restored by B when tracking is off.
    engine::Vector3 _old_man_camera_point;
    engine::Ref<engine::GameObject> _man_camera;
    bool bUp = false, bDown = false, bLeft = false, bRight = false, bFar = false, bClose = false;

    void ChangeCamera();
    void RecoveryCamera();
    void InitCamera();
    void RightArrow();
    void LeftArrow();
    void UPArrow();
    void DownArrow();
    void FarCamera();
    void CloseCamera();
    void SetbUp(bool on) { bUp = on; }
    void SetbDown(bool on) { bDown = on; }
    void SetbLeft(bool on) { bLeft = on; }
    void SetbRight(bool on) { bRight = on; }
    void SetbFar(bool on) { bFar = on; }
    void SetbClose(bool on) { bClose = on; }

  protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

  private:
    engine::Vector3 Captain() const;
};
