// The battle screen in a real battle of stage 1001: the countdown's freeze and its end that
// starts the waves, pause, continue and leave, the kill counter, and one screen at a time.
#include <gtest/gtest.h>

#include "battle_ui/add_attribute.h"
#include "battle_ui/battle_ui_services.h"
#include "battle_ui/camera_fx_controller.h"
#include "battle_ui/cavas_scaler_contrller.h"
#include "battle_ui/game_progress.h"
#include "battle_ui/gaming_prop_control.h"
#include "battle_ui/gaming_ui_control.h"
#include "battle_ui/ui_air_drop_control.h"
#include "data/read_text_config.h"
#include "economy/task_data_manage.h"
#include "enemies/enemy_spwan_manager.h"
#include "engine/ui/ui.h"
#include "support/battle_world.h"

using testing_support::BattleWorld;

namespace {

constexpr const char* kPause = "UIRoot/PauseButton";
constexpr const char* kContinue = "UIRoot/PausePlane/PausePlane_Back";
constexpr const char* kLeave = "UIRoot/PausePlane/BackMain";

class BattleScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        world.Launch();
        if (!engine::SceneManager::HasScene("UIScenes"))
            engine::SceneManager::RegisterScene("UIScenes", [] {});
        ASSERT_TRUE(world.LoadBattleScreen(1001));
        ASSERT_TRUE(GamingUIControl::_GamingUIControl);
    }
    GamingUIControl& Ui() { return *GamingUIControl::_GamingUIControl; }
    // Presses a widget of the screen as a touch would.
    engine::UIClickResult Click(const char* path) {
        engine::Transform* w = Ui().GetGameObject()->GetTransform()->Find(path);
        if (!w) return {false, std::string("no widget ") + path, {}};
        return engine::UI::ClickWidget(w);
    }
    std::string Digit() { return Ui().beginTimeText->GetText(); }
    bool DigitsShown() { return Ui().beginTimeText->GetGameObject()->ActiveSelf(); }
    // Enemies alive that the spawner brought in or placed.
    int Enemies() { return EnemySpwanManager::_instance->_life_number; }
    // Steps single frames until the countdown ends; answers whether it did.
    bool RunCountdown() {
        return world.E().RunUntil([this] { return !Ui().IsCounting(); }, 600);
    }
    static std::string UiText(const std::string& key) {
        return ReadTextConfig::_instance->GetTextLanguage("UI", key);
    }
    BattleWorld world;
};

}  // namespace

TEST_F(BattleScreen, CountdownFreezesTimeAndSpawnsThenItsEndStartsTheFirstWaveAtOnce) {
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_TRUE(DigitsShown());
    EXPECT_TRUE(Ui().beginMask->ActiveSelf());
    const float gameTime = engine::Time::GameTime();
    const int placed = Enemies();  // the stage's opening enemies stand from the start
    std::vector<std::string> digits{Digit()};
    while (Ui().IsCounting()) {
        world.Step();
        if (Ui().IsCounting()) {
            if (Digit() != digits.back()) digits.push_back(Digit());
            ASSERT_EQ(engine::Time::TimeScale(), 0);
            ASSERT_EQ(Enemies(), placed);
            ASSERT_FALSE(EnemySpwanManager::_instance->IsInvoking("StartInitNoAttackRole"));
        }
    }
    EXPECT_EQ(digits, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_EQ(engine::Time::GameTime(), gameTime);
    // The frame of the last event: time runs and the first wave is already coming.
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    // The waves began in that call: the spawner's routine runs and its 15 s call is pending.
    EXPECT_TRUE(EnemySpwanManager::_instance->IsInvoking("StartInitNoAttackRole"));
    EXPECT_FALSE(DigitsShown());
    EXPECT_FALSE(Ui().beginMask->ActiveSelf());
}

TEST_F(BattleScreen, PauseStopsTimeAtTheWindowsOpenEventAndContinueRunsItAgain) {
    ASSERT_TRUE(world.PastTheStart());
    TaskDataManage::_instance->_task_list.clear();  // a day without tasks: an empty window
    {
        auto r = Click(kPause);
        ASSERT_TRUE(r) << r.reason;
    }
    EXPECT_TRUE(Ui().is_OpenStopPlane);
    EXPECT_EQ(engine::Time::TimeScale(), 1) << "time runs until the window is open";
    EXPECT_EQ(BattleUiCallTrace::Count("ClickVideoAds", "Pause"), 1);
    EXPECT_EQ(world.CountLog("任务列表数据为空"), 1);
    EXPECT_TRUE(Ui().task_lists.empty());
    world.StepSeconds(0.5);
    EXPECT_EQ(engine::Time::TimeScale(), 0);

    ASSERT_TRUE(Click(kContinue));
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_TRUE(Ui().is_OpenStopPlane) << "closed only by the closing event";
    world.StepSeconds(0.5);
    EXPECT_FALSE(Ui().is_OpenStopPlane);
    EXPECT_FALSE(Ui().PausePlane->ActiveSelf());
}

TEST_F(BattleScreen, ContinuingFromAPauseDuringTheCountdownKeepsTheFreeze) {
    ASSERT_TRUE(Ui().IsCounting());
    const int placed = Enemies();
    // The countdown's mask covers the button; the pause comes through the handler.
    Ui().StopGame();
    world.StepSeconds(0.5);
    Ui().ContinueGame();
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    world.StepSeconds(0.5);
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_EQ(Enemies(), placed);
    ASSERT_TRUE(RunCountdown());
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_TRUE(EnemySpwanManager::_instance->IsInvoking("StartInitNoAttackRole"));
}

TEST_F(BattleScreen, ACountdownEndingUnderThePauseWindowLeavesTimeStoppedUntilContinue) {
    ASSERT_TRUE(Ui().IsCounting());
    Ui().StopGame();
    ASSERT_TRUE(RunCountdown());  // the digits run on real time behind the window
    EXPECT_EQ(engine::Time::TimeScale(), 0) << "the open window keeps the battle still";
    EXPECT_TRUE(EnemySpwanManager::_instance->IsInvoking("StartInitNoAttackRole"));
    world.StepSeconds(1);
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    Ui().ContinueGame();
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(BattleScreen, LeavingAnOrdinaryStageLoadsTheLobbyWithoutSettlementOrStageSave) {
    ASSERT_TRUE(world.PastTheStart());
    const bool hadSave = world.HasSave("StageDataManage.json");
    const std::string before = hadSave ? world.ReadSave("StageDataManage.json") : "";
    ASSERT_TRUE(Click(kPause));
    world.StepSeconds(0.5);
    ASSERT_TRUE(Click(kLeave));
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    world.Step(3);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "UIScenes");
    EXPECT_EQ(world.CountLog("settlement requested"), 0);
    EXPECT_EQ(world.HasSave("StageDataManage.json"), hadSave);
    if (hadSave) {
        EXPECT_EQ(world.ReadSave("StageDataManage.json"), before);
    }
    // The screen is kept across the load, cleared.
    ASSERT_TRUE(GamingUIControl::_GamingUIControl);
    EXPECT_FALSE(Ui().is_OpenStopPlane);
    EXPECT_FALSE(Ui().Kill_plane->ActiveSelf());
}

TEST_F(BattleScreen, KillCounterShowsTheEnemiesLeftAndFollowsKills) {
    const std::string left = std::to_string(world.Stage().Remaining_Enemy());
    EXPECT_EQ(Ui().frag_text->GetText(), UiText("Kill") + " " + left);
    struct Case {
        int frag, type;
        std::string want;
    } cases[] = {{-4, 0, UiText("Kill") + " 0"},
                 {7, 1, UiText("Kill2") + " 7"},
                 {2, 2, UiText("KillBoss") + " 2"},
                 {9, 3, UiText("KillBoss") + " 2"}};
    for (const Case& c : cases) {
        Ui().UpFrag(c.frag, c.type);
        EXPECT_EQ(Ui().frag_text->GetText(), c.want) << c.frag << " " << c.type;
    }
}

TEST_F(BattleScreen, ASecondScreenThatWakesWhileOneLivesDestroysItself) {
    GamingUIControl* first = &Ui();
    engine::GameObject* root = first->GetGameObject();
    engine::GameObject* copy =
        engine::Instantiate(engine::Resources::LoadPrefab(GamingUIControl::kPrefab));
    world.Step();
    EXPECT_EQ(GamingUIControl::_GamingUIControl.Get(), first);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<GamingUIControl>(true).size(), 1u);
    // The kept screen's own parts stay the published ones.
    EXPECT_EQ(GameProgress::_GameProgress.Get(), root->GetComponent<GameProgress>());
    EXPECT_EQ(UIAirDropControl::_intance.Get(), root->GetComponent<UIAirDropControl>());
    EXPECT_EQ(GamingPropControl::_imstance.Get(), root->GetComponent<GamingPropControl>());
    EXPECT_EQ(AddAttribute::_intance.Get(), root->GetComponent<AddAttribute>());
    EXPECT_EQ(CavasScalerContrller::_instance.Get(), root->GetComponent<CavasScalerContrller>());
    EXPECT_EQ(CameraFXController::_instance.Get(), root->GetComponent<CameraFXController>());
    (void)copy;
}
