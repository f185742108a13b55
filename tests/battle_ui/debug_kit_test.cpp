// The developer kit placed in a battle of stage 1001 as a developer's build does: the developer
// camera waits behind the follow camera until the debug panel switches it on, the panel's
// buttons are invisible until shown, and the frame-rate label counts real frames. A player's
// battle has none of it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "battle_ui/battle_ui_templates.h"
#include "battle_ui/fps_display.h"
#include "battle_ui/test.h"
#include "battle_ui/track_camera.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_all.h"
#include "support/battle_world.h"

using testing_support::BattleWorld;

namespace {

// Each test starts in a running stage 1001 battle with the kit added by hand, since the battle
// itself brings none. The panel's buttons act on the camera published in TrackCamera::_intance, so
// both prefabs must be in place before a button is pressed.
class DebugKit : public ::testing::Test {
  protected:
    void SetUp() override {
        world.Launch();
        // A fatal failure in SetUp skips the test body, so the bodies use the panel and the camera
        // without checking them again.
        ASSERT_TRUE(world.LoadBattleScreen(1001));
        EXPECT_FALSE(TrackCamera::_intance) << "not in a player's battle";
        // Must run before the kit is instantiated below. The leading :: is needed because plain
        // Test inside this fixture names the base class testing::Test.
        EXPECT_EQ(engine::GameObject::FindObjectOfType<::Test>(), nullptr);
        for (const char* kit : {BattleUiTemplates::kTrackCamera, BattleUiTemplates::kTestPanel})
            engine::Instantiate(engine::Resources::LoadPrefab(kit));
        world.Step();
        panel = engine::GameObject::FindObjectOfType<::Test>();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(TrackCamera::_intance);
    }
    engine::Transform* Button(const std::string& name) {
        return panel->testButtonRoot->GetTransform()->Find(name);
    }
    engine::Vector3 Captain() {
        return world.Squad()._captain->GetGameObject()->GetTransform()->Position();
    }
    BattleWorld world;
    ::Test* panel = nullptr;
};

}  // namespace

TEST_F(DebugKit, TheDeveloperCameraWaitsUntilThePanelSwitchesItOn) {
    TrackCamera& cam = *TrackCamera::_intance;
    auto* camera = cam.GetGameObject()->GetComponent<engine::Camera>();
    EXPECT_FALSE(cam.is_track);
    // Below the follow camera's layer at -2; the panel raises it to 0, which is what puts it in
    // front.
    EXPECT_EQ(camera->Depth(), -2);
    EXPECT_EQ(engine::Camera::Main()->GetGameObject()->Name(), "Main Camera");

    // Hidden buttons still take a developer's press.
    for (auto* img : panel->testButtonRoot->GetComponentsInChildren<engine::Image>(true))
        EXPECT_EQ(img->GetColor().a, 0);
    // The click has to succeed while the images still have alpha 0: hiding changes only the
    // colour, not whether the button can be pressed.
    ASSERT_TRUE(engine::UI::ClickWidget(Button("DisplayButton")));
    for (auto* img : panel->testButtonRoot->GetComponentsInChildren<engine::Image>(true))
        EXPECT_EQ(img->GetColor(), engine::Color(1, 1, 1, 1));

    ASSERT_TRUE(engine::UI::ClickWidget(Button("Button7")));
    EXPECT_TRUE(cam.is_track);
    EXPECT_EQ(camera->Depth(), 0);
    // The camera moves in its frame update, so the new position is there only after stepping.
    world.Step(2);
    // The captain's position is read now, after the steps, because the captain may have moved
    // since the button was pressed.
    EXPECT_EQ(cam.GetGameObject()->GetTransform()->Position(),
              Captain() + engine::Vector3(0, 6, -20));

    ASSERT_TRUE(engine::UI::ClickWidget(Button("CloseButton")));
    for (auto* img : panel->testButtonRoot->GetComponentsInChildren<engine::Image>(true))
        EXPECT_EQ(img->GetColor().a, 0);
}

TEST_F(DebugKit, TheFrameRateLabelShowsRealFramesPerSecond) {
    auto* fps = engine::GameObject::FindObjectOfType<Fps_Display>();
    ASSERT_NE(fps, nullptr);
    world.Step(30);
    const std::string text = fps->Label()->GetText();
    // rfind with position 0 can match only at the very start, so this is a prefix test.
    ASSERT_EQ(text.rfind("FPS：", 0), 0u) << text;
    // Skips the prefix by its size in bytes, as the full-width colon takes more than one; atof
    // then reads the number and stops at the first character that does not belong to it.
    EXPECT_NEAR(std::atof(text.c_str() + std::string("FPS：").size()), 60, 1) << text;
    EXPECT_EQ(fps->Label()->FontSize(), 40);
    EXPECT_EQ(fps->Label()->GetColor(), engine::Color(0, 0, 0, 1));

    fps->bOpenFPSDisplay = false;
    // The flag is only a field; the label reacts to it in the next frame.
    world.Step();
    EXPECT_FALSE(fps->Label()->GetGameObject()->ActiveInHierarchy());
}
