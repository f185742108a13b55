// Scales the battle screen's canvas on wide screens, resets the main camera's field of view on
// key X and plays the main camera's closing animation at the end of a battle.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/ui/canvas.h"

class CavasScalerContrller : public engine::Behaviour {
  public:
    static engine::Ref<CavasScalerContrller> _instance;
    static constexpr const char* kCameraController = "Anim/MainCamera";

    engine::Ref<engine::Canvas> Canvas_main;

    static void PlayCameraAnim();
    static void ResetCamera();
    // The scale factor a screen of that size gets; none (0) when it keeps the canvas's own.
    static float ScaleFor(int width, int height);
    void SetCanvasScale();

    ENGINE_METHODS(CavasScalerContrller, Behaviour,
                   ENGINE_METHOD(CavasScalerContrller, SetCanvasScale))

  protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
};
