// The stage bar's segment widths, the boss bar following the boss, and the battle coins:
// hop, pull to the captain, one collection inside 3 m, expiry far away.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/stage_data_manage.h"
#include "battle_ui/battle_ui_services.h"
#include "battle_ui/game_progress.h"
#include "battle_ui/gaming_ui_control.h"
#include "battle_ui/ui_build.h"
#include "economy/goldcoin.h"
#include "enemies/economy_calls.h"
#include "enemies/enemy_spwan_manager.h"
#include "engine/anim/animator.h"
#include "engine/ui/ui_all.h"
#include "scenes/game_templates.h"
#include "services/common_resources.h"
#include "support/battle_world.h"

using testing_support::BattleWorld;

namespace {

// Turns off the log echo for the tests that build their own engine.
engine::EngineConfig Quiet() {
    engine::EngineConfig c;
    c.logEcho = false;
    return c;
}

// The screen alone, outside a battle (an ordinary stage by default).
struct ScreenOnly {
    // The engine member is constructed before this body runs, although it is declared further
    // down, so content can be registered and loaded here. Registration comes before LoadPrefab,
    // and the step lets the screen finish waking before a test reads GameProgress::_GameProgress.
    ScreenOnly() {
        RegisterBattleUiContent();
        engine::Instantiate(engine::Resources::LoadPrefab(GamingUIControl::kPrefab));
        engine.Step();
    }
    GameProgress& Bar() { return *GameProgress::_GameProgress; }
    engine::Engine engine{Quiet()};
};

// Only the length and the boss flag are set; the flag is stored as 0 or 1, not as a bool.
DataStruct::StageTime Wave(int seconds, bool boss) {
    DataStruct::StageTime t;
    t._time = seconds;
    t._is_boss = boss ? 1 : 0;
    return t;
}

// Measures the coloured child of a segment, whose width is set in absolute units; the special bar
// below is read by scale instead.
float BarWidth(const ProgressStruct& p) {
    return engine::RectTransform::Of(UiBuild::Child(p.obj.Get(), "黄图"))->SizeDelta().x;
}

}  // namespace

TEST(StageBar, SegmentWidthsShareWhatTheIconsLeaveByWaveTime) {
    ScreenOnly s;
    s.Bar().CalculationProgress({Wave(30, false), Wave(30, false), Wave(60, true)});
    ASSERT_EQ(s.Bar().progress_list.size(), 3u);
    EXPECT_FLOAT_EQ(s.Bar().alllength, 460);
    // The waves last 30, 30 and 60 of 120 seconds, so the 460 units split into a quarter, a
    // quarter and a half.
    const float want[] = {115, 115, 230};
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(BarWidth(s.Bar().progress_list[i]), want[i], 1e-3);
    EXPECT_TRUE(s.Bar().progress_list[2].is_boss);

    // A rebuild replaces the segments; an empty list only logs.
    s.Bar().CalculationProgress({});
    EXPECT_TRUE(s.Bar().progress_list.empty());
    // Counts one message: the first, filled call must not log it.
    EXPECT_EQ(BattleWorld::CountLog("关卡进度数据为空 CalculationProgress"), 1);
}

// A special stage's score bar: segments by the star thresholds, filled by the stage's score
// (kills, or 500 a boss), then replaced by the ring that stays full past 10000.
TEST(StageBar, TheSpecialBarFillsByScoreThenGivesWayToTheRing) {
    ScreenOnly s;
    // The stage is never handed to the bar, which looks up the score itself, so changing the
    // counters on this object and stepping a frame is enough to move the bar.
    auto* stage = engine::GameObject::Create("Stage")->AddComponent<StageDataManage>();
    stage->_stage_type = 1;
    s.Bar().InitSuperProgress({100, 300, 600});
    ASSERT_EQ(s.Bar().progress_list.size(), 3u);
    EXPECT_TRUE(s.Bar().progress_list[2].is_boss);
    EXPECT_TRUE(s.Bar().is_superGameProgress);
    // Fill is the horizontal scale of the coloured child, from 0 to 1 within its own segment and
    // not over the whole bar.
    auto fill = [&](size_t i) {
        return UiBuild::Child(s.Bar().progress_list[i].obj.Get(), "黄图")
            ->GetTransform()
            ->LocalScale()
            .x;
    };
    // The reaching effect plays on animator layer 1, so layer 0 would not show it.
    auto tips = [&](size_t i) {
        return s.Bar()
            .progress_list[i]
            .obj->GetComponent<engine::Animator>()
            ->GetCurrentAnimatorStateInfo(1)
            .name;
    };
    // With thresholds 100, 300 and 600 the first segment is full, and the second covers 100 to
    // 300, so it holds (150 - 100) / 200 = 0.25.
    stage->kill_enemy = 150;
    s.engine.Step();
    EXPECT_FLOAT_EQ(fill(0), 1);
    EXPECT_FLOAT_EQ(fill(1), 0.25f);
    EXPECT_EQ(tips(0), "GameProgressTips_public");
    // The score stays above 100 during these frames, so a sound tied to the score alone rather
    // than to the crossing would be counted again.
    s.engine.Step(3);
    EXPECT_EQ(BattleUiCallTrace::Count("PlayEffecctSound", "Diamond"), 1) << "once a threshold";

    // Reaching the last threshold exactly is enough to end the segments. The ring then measures
    // against 10000, so 600 shows as 0.06.
    stage->kill_enemy = 600;
    s.engine.Step();
    EXPECT_TRUE(s.Bar().progress_list.empty());
    EXPECT_FALSE(s.Bar().is_superGameProgress);
    EXPECT_TRUE(s.Bar().is_openscore);
    EXPECT_TRUE(s.Bar().super_scoreProgress->ActiveSelf());
    EXPECT_FLOAT_EQ(s.Bar().super_ProgressFill->GetTransform()->LocalScale().x, 0.06f);

    // A boss stage counts 500 a boss; beyond 10000 the ring stays full and stops following.
    stage->_stage_type = 2;
    // 21 bosses make 10500, just past 10000, so the scale has to be held at 1 instead of reaching
    // 1.05.
    stage->kill_boss = 21;
    s.engine.Step();
    EXPECT_FLOAT_EQ(s.Bar().super_ProgressFill->GetTransform()->LocalScale().x, 1);
    EXPECT_FALSE(s.Bar().is_openscore);
}

TEST(GameOverBar, FillsToItsFullWidthInTheGivenGameSecondsAndStays) {
    ScreenOnly s;
    GamingUIControl& ui = *GamingUIControl::_GamingUIControl;
    ui.InitGameOverProgress(5);
    EXPECT_TRUE(ui.gameover_progress_parent->ActiveSelf());
    // Looks up the size anew on each call, so every check sees the current frame.
    auto width = [&] { return engine::RectTransform::Of(ui.gameover_progress.Get())->SizeDelta(); };
    EXPECT_FLOAT_EQ(width().x, 0);
    EXPECT_FLOAT_EQ(width().y, 20);
    // 150 frames of 1/60 s are 2.5 of the 5 seconds, or half of 300. The bar grows one unit a
    // frame, so the tolerance of 3 allows three frames of offset.
    for (int i = 0; i < 150; ++i) s.engine.Step(1.0f / 60);
    EXPECT_NEAR(width().x, 150, 3) << "half way after 2.5 s";
    // Brings the total to 350 frames, about 5.8 s. Growth without a limit would reach 350, so
    // exactly 300 shows that the bar stops.
    for (int i = 0; i < 200; ++i) s.engine.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(width().x, 300);
    EXPECT_FALSE(ui.is_updata_gameover_progress);
}

TEST(CompletionPopUps, AFourthWhileThreeShowIsMadeFiveHundredFiftyFiveBelowTheTemplate) {
    ScreenOnly s;
    GamingUIControl& ui = *GamingUIControl::_GamingUIControl;
    const float base = engine::RectTransform::Of(ui.achiveUnit.Get())->AnchoredPosition().y;
    // No frame is stepped between the calls, so none of the pop-ups can hide and be reused; each
    // call has to make a new one.
    for (int i = 0; i < 4; ++i) ui.PopAhivelLayer(1, 0);
    ASSERT_EQ(ui.ahiveUnitList.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(ui.ahiveUnitList[i]->ActiveSelf());
        // Each pop-up sits 185 below the one before: offsets 0, 185, 370 and 555, the first
        // exactly on the template.
        EXPECT_FLOAT_EQ(engine::RectTransform::Of(ui.ahiveUnitList[i].Get())->AnchoredPosition().y,
                        base - 185.0f * static_cast<float>(i));
    }
    // Runs 4 s, past the 3.35 s a pop-up lasts. They are hidden but stay in the list, which is
    // what lets the next call reuse one.
    for (int i = 0; i < 60 * 4; ++i) s.engine.Step(1.0f / 60);
    for (const auto& pop : ui.ahiveUnitList) EXPECT_FALSE(pop->ActiveSelf()) << "gone at 3.35 s";
    ui.PopAhivelLayer(1, 0);
    EXPECT_EQ(ui.ahiveUnitList.size(), 4u) << "a hidden one is used again";
}

class InBattle : public testing_support::BattleScreenTest {
  protected:
    engine::Vector3 CaptainAt() {
        return world.Squad()._captain->GetGameObject()->GetTransform()->Position();
    }
    // SpawnCoin's result is not used here; the coin is looked up afterwards and the last one found
    // is taken as the new one. Gives null when there is no coin at all.
    Goldcoin* Spawn(engine::Vector3 at, int64_t value, int size = 1) {
        Goldcoin::SpawnCoin(engine::Resources::LoadPrefab(Goldcoin::kCoinPref1), at, 1, value, size,
                            false);
        auto coins = engine::GameObject::FindObjectsOfType<Goldcoin>();
        return coins.empty() ? nullptr : coins.back();
    }
    // Counts every coin in the scene, including those dropped by enemies the squad kills, so tests
    // compare it with an earlier count or wait for it to reach zero.
    int Coins() {
        return static_cast<int>(engine::GameObject::FindObjectsOfType<Goldcoin>().size());
    }
};

TEST_F(InBattle, TheBossBarFollowsTheBossesOwnHitPoints) {
    auto& bar = *GameProgress::_GameProgress;
    EXPECT_FALSE(bar.BossBlood->ActiveSelf()) << "hidden when the screen opens";
    auto& spawner = *EnemySpwanManager::_instance;
    // The limit is 36000 frames, ten minutes at 60 a second, because the boss arrives only with
    // its wave.
    ASSERT_TRUE(world.E().RunUntil([&] { return spawner.GetBossMaxHP() > 0; }, 60 * 600))
        << "stage 1001 brings its boss";
    bar.InitBossBlood();
    world.Step(2);
    auto* text = UiBuild::ChildText(bar.BossBlood.Get(), "血量");
    auto* fill = UiBuild::Child(bar.BossBlood.Get(), "黄图");
    EXPECT_EQ(text->GetText(), std::to_string(spawner.GetBossHP()));
    // The cast comes before the division; between whole numbers anything below full health would
    // give 0.
    EXPECT_NEAR(fill->GetTransform()->LocalScale().x,
                static_cast<float>(spawner.GetBossHP()) / spawner.GetBossMaxHP(), 1e-4);
}

TEST_F(InBattle, ACoinAtTheCaptainsFeetIsCollectedOnceAfterItsWaitAndCreditsGoldUnsaved) {
    const int64_t gold = world.Profile().GetGoldNumber();
    // Taken before the coin appears, so the comparison at the end shows whether collecting wrote
    // the profile to disk.
    const std::string saved =
        world.HasSave("PlayerDataManage.json") ? world.ReadSave("PlayerDataManage.json") : "";
    // A coin is made 1 above its drop point, so dropping it 1 lower puts it level with the captain
    // and well inside the 3 m.
    ASSERT_NE(Spawn(CaptainAt() + engine::Vector3{0, -1, 0}, 37), nullptr);
    int frames = 0;
    // The frame limit ends the loop if a coin is never collected; the check below then fails
    // instead of the test hanging.
    while (Coins() > 0 && frames < 600) {
        world.Step();
        ++frames;
    }
    EXPECT_GE(frames, 30) << "not before 30 frames";
    EXPECT_LT(frames, 600);
    EXPECT_EQ(world.Profile().GetGoldNumber(), gold + 37);
    EXPECT_EQ(BattleUiCallTrace::Count("AddGameingCoin", "37"), 1);
    world.StepSeconds(1);
    EXPECT_EQ(world.Profile().GetGoldNumber(), gold + 37) << "exactly once";
    EXPECT_EQ(world.HasSave("PlayerDataManage.json") ? world.ReadSave("PlayerDataManage.json") : "",
              saved);
}

TEST_F(InBattle, EnemiesDropTheScenesCoinTemplateWhichHopsToTheCaptain) {
    ASSERT_TRUE(CommonResources::_instance) << "the battle scene holds the coin template";
    ASSERT_TRUE(CommonResources::_instance->CoinPref1);
    const int64_t gold = world.Profile().GetGoldNumber();
    const int before = Coins();
    // The call a dying enemy makes, at the captain's feet.
    EnemiesToEconomy::SpawnCoin(CaptainAt() + engine::Vector3{1, -1, 0}, 1, 23, false);
    // No frame has passed since the count was taken, so no other drop or collection can have
    // changed it.
    ASSERT_EQ(Coins(), before + 1);
    ASSERT_TRUE(
        world.E().RunUntil([&] { return BattleUiCallTrace::Count("AddGameingCoin", "23"); }, 600));
    // At least, not exactly: coins from the squad's own kills may be collected during the same
    // wait.
    EXPECT_GE(world.Profile().GetGoldNumber(), gold + 23);

    // Without the holder (a scene that lacks it) no coin is made.
    engine::Destroy(CommonResources::_instance->GetGameObject());
    // Lets the destruction take effect before the next drop looks for the holder.
    world.Step();
    const int left = Coins();
    EnemiesToEconomy::SpawnCoin(CaptainAt(), 1, 5, false);
    EXPECT_EQ(Coins(), left);
}

TEST_F(InBattle, ACoinFarFromTheCaptainShrinksAwayAfterEightSecondsForNothing) {
    // The squad's own kills drop coins too; this one carries a value of its own.
    const engine::Vector3 at = CaptainAt() + engine::Vector3{40, 0, 40};
    // A Ref turns false once its coin is destroyed, which the checks at the end rely on; a plain
    // pointer would be left dangling. The drop point is about 56 m away, far outside the
    // collecting range.
    engine::Ref<Goldcoin> coin = Spawn(at, 987654);
    ASSERT_TRUE(coin);
    // It hops: made 1 above the drop point, up 1.5 more and down onto the same spot.
    const engine::Vector3 start = at + engine::Vector3{0, 1, 0};
    float peak = start.y;
    // One second of frames covers the whole hop. The peak is sampled once a frame and can miss the
    // true top slightly, hence the tolerance on the height.
    for (int i = 0; i < 60; ++i) {
        world.Step();
        peak = std::max(peak, coin->GetGameObject()->GetTransform()->Position().y);
    }
    EXPECT_NEAR(peak - start.y, 1.5f, 0.05f);
    EXPECT_EQ(coin->GetGameObject()->GetTransform()->Position(), start);
    // Brackets the eight seconds: with the hop's second the coin is 7.5 s old here and must exist,
    // and 9 s old after the next wait, when it must be gone.
    world.StepSeconds(6.5);
    EXPECT_TRUE(coin);
    world.StepSeconds(1.5);
    EXPECT_FALSE(coin);
    EXPECT_EQ(BattleUiCallTrace::Count("AddGameingCoin", "987654"), 0);
}

TEST(CoinCurve, PointsRunOneStepAlongTheCurveToTheEnd) {
    const engine::Vector3 a{0, 0, 0}, c{1, 3, 0}, b{2, 0, 0};
    auto pts = Goldcoin::GetBeizerList(a, c, b, 4);
    // Four points lie at t = 0.25, 0.5, 0.75 and 1: the start point is left out and the end point
    // is included.
    ASSERT_EQ(pts.size(), 4u);
    EXPECT_EQ(pts.front(), Goldcoin::CalculateCubicBezierPoint(0.25f, a, c, b));
    EXPECT_EQ(pts.back(), b);
    // There is a single control point, so the middle is a/4 + c/2 + b/4: x is 0.5 + 0.5 = 1 and y
    // is 1.5.
    EXPECT_EQ(Goldcoin::CalculateCubicBezierPoint(0.5f, a, c, b), (engine::Vector3{1, 1.5f, 0}));
}
