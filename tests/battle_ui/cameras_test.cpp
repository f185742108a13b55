// Canvas scaling by screen shape, the main camera's closing animation and field-of-view reset,
// and the snow switch, on the screen alone.
#include <gtest/gtest.h>

#include "battle/battle_ui_calls.h"
#include "battle_ui/camera_fx_controller.h"
#include "battle_ui/cavas_scaler_contrller.h"
#include "battle_ui/gaming_ui_control.h"
#include "engine/anim/animator.h"
#include "engine/engine_all.h"
#include "engine/render/camera.h"
#include "scenes/game_templates.h"

// Scaling begins only above a width to height ratio of 0.5625. 1080 by 1920 lies exactly on it and
// 1242 by 2688 is narrower, so both give 0; 1080 by 1800 is 0.6 and gives 1012.5 / 1242 * 1.73,
// about 1.41.
TEST(CanvasScale, OnlyScreensWiderThanNineBySixteenAreScaled) {
    struct Case {
        int w, h;
        float want;
    } cases[] = {{1080, 1920, 0}, {1080, 1800, 1800 * 0.5625f / 1242 * 1.73f}, {1242, 2688, 0}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(CavasScalerContrller::ScaleFor(c.w, c.h), c.want) << c.w << "x" << c.h;
}

TEST(BattleCamera, ClosingAnimationFieldOfViewResetAndSnow) {
    engine::EngineConfig cfg;
    cfg.logEcho = false;
    engine::Engine e(cfg);
    RegisterBattleUiContent();
    engine::GameObject* camObj = engine::GameObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    auto* cam = camObj->AddComponent<engine::Camera>();
    // Starts away from 75, so the field of view read after the X key can only come from the reset.
    cam->SetFieldOfView(40);
    engine::Instantiate(engine::Resources::LoadPrefab(GamingUIControl::kPrefab));
    e.Step();

    BattleToBattleUi::PlayCameraAnim();
    // The test gives this object only a Camera, so the null check also covers the Animator having
    // been put on it.
    auto* anim = camObj->GetComponent<engine::Animator>();
    ASSERT_NE(anim, nullptr);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("CameraClose"));

    engine::Input::TapKey(engine::KeyCode::X);
    e.RunFrames(3);
    EXPECT_FLOAT_EQ(cam->FieldOfView(), 75);

    // Without a snow object the two switches below would have nothing to show, hence the fatal
    // check.
    ASSERT_TRUE(BattleToBattleUi::HasSnowFX());
    BattleToBattleUi::SetSnowFX(true);
    EXPECT_TRUE(CameraFXController::_instance->SnowFX->ActiveSelf());
    BattleToBattleUi::SetSnowFX(false);
    EXPECT_FALSE(CameraFXController::_instance->SnowFX->ActiveSelf());
}
