/*
 * Sets the main canvas's scale factor once, shortly after Awake, and drives the main camera
 * through static calls that do nothing when there is no main camera.
 */
#include "battle_ui/cavas_scaler_contrller.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

engine::Ref<CavasScalerContrller> CavasScalerContrller::_instance;

void CavasScalerContrller::Awake() {
    _instance = this;
    // The method is found by this string, so it must match the name registered through
    // ENGINE_METHODS.
    Invoke("SetCanvasScale", 0.05f);
}

void CavasScalerContrller::OnDestroy() {
    // A later instance may have registered itself already, so only the current one clears the
    // reference.
    if (_instance.Get() == this) _instance.Reset();
}

float CavasScalerContrller::ScaleFor(int width, int height) {
    const float ratio = static_cast<float>(height) / static_cast<float>(width);
    // A 1536 x 2048 screen has ratio 1.33 and gets 2048 * 0.5625 / 1242 * 1.73, about 1.60; 1080 x
    // 1920 has 1.778 and gets 0, which SetCanvasScale skips.
    if (static_cast<double>(ratio) < 1.775) return height * 0.5625f / 1242 * 1.73f;
    return 0;
}

void CavasScalerContrller::SetCanvasScale() {
    const float f = ScaleFor(engine::Screen::Width(), engine::Screen::Height());
    if (f > 0 && Canvas_main) Canvas_main->SetScaleFactor(f);
}

void CavasScalerContrller::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::X)) ResetCamera();
}

void CavasScalerContrller::PlayCameraAnim() {
    engine::Camera* cam = engine::Camera::Main();
    if (!cam) return;
    engine::GameObject* go = cam->GetGameObject();
    auto* anim = go->GetComponent<engine::Animator>();
    if (!anim) {
        // The battle camera carries its animator from its first closing.
        anim = go->AddComponent<engine::Animator>();
        anim->SetController(kCameraController);
    }
    anim->Play("CameraClose", 0, 0);
}

void CavasScalerContrller::ResetCamera() {
    if (engine::Camera* cam = engine::Camera::Main()) cam->SetFieldOfView(75);
}
