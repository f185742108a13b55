// The developer camera in a battle: placed behind the captain, orbiting while the debug
// panel's button is held, recovered by key B; the panel's blood switch.
#include "battle_ui/track_camera.h"

#include <gtest/gtest.h>

#include "battle_ui/test.h"
#include "engine/render/camera.h"
#include "support/battle_world.h"

using testing_support::BattleWorld;

TEST(TrackCameraInBattle, OrbitsWhileHeldAndRecoversBehindTheCaptain) {
    BattleWorld world;
    world.Launch();
    ASSERT_TRUE(world.LoadBattleScreen(1001));
    engine::GameObject* camObj = engine::GameObject::Create("TrackCamera");
    camObj->AddComponent<engine::Camera>();
    auto* track = camObj->AddComponent<TrackCamera>();
    auto* panel = engine::GameObject::Create("Test")->AddComponent<::Test>();
    world.Step();
    const engine::Vector3 behind(0, 6, -20);
    auto captain = [&] {
        return world.Squad()._captain->GetGameObject()->GetTransform()->Position();
    };
    EXPECT_EQ(camObj->GetTransform()->Position(), captain() + behind);

    panel->Button3();
    world.Step(30);
    panel->Button3_1();
    const engine::Vector3 moved = camObj->GetTransform()->Position();
    EXPECT_FALSE(moved == captain() + behind);
    EXPECT_NEAR((moved - captain()).Magnitude(), std::sqrt(36.0f + 400.0f), 1e-2);

    engine::Input::TapKey(engine::KeyCode::B);
    world.Step(2);
    EXPECT_EQ(camObj->GetTransform()->Position(), captain() + behind);
    (void)track;
}
