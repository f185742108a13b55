/*
 * Copies the camera's forward direction, so the object faces parallel to the view instead of
 * pointing at the camera's position.
 */
#include "battle/main_camera.h"

#include "engine/render/camera.h"

namespace MainCamera {
void FaceScreen(engine::GameObject* obj) {
    if (!obj) return;
    if (engine::Camera* cam = engine::Camera::Main())
        obj->GetTransform()->SetForward(cam->GetTransform()->Forward());
}
}  // namespace MainCamera
