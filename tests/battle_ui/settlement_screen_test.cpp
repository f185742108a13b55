// The ordinary result screen in a real battle scene: the stage run closed once, the rolls, the
// star bar and the chest flights, the end buttons, defeat, and leaving.
#include <gtest/gtest.h>

#include "battle_ui/settlement_world.h"
#include "data/read_chest_data.h"
#include "enemies/battle_ui_calls.h"
#include "engine/log/debug.h"

namespace settlement_test {
namespace {

// Plays real runs of stage 1001 to their end and checks what the result screen shows, saves and
// reports. A test sets figures through Win, or on the stage itself before Lose, and the end of the
// run pays the gold and picks the victory or defeat panel. The banner, rolls, star bar, condition
// rows and chest flights then play over time, so final values are read after Settle, while rolls
// and flights are caught in between by stepping frames. Widgets are found by path, and expected
// numbers go through the game's own UnitConversion wherever they are formatted.
class SettlementScreen : public SettlementWorld {};

TEST_F(SettlementScreen, VictoryClosesTheRunOnceAndRollsUpItsFigures) {
    const int64_t gold = world.Profile().GetGoldNumber();
    const size_t calls = sdk->Calls().size();
    // The score is 10 kills + 2 x 500 for the bosses + 80 for one survivor = 1090, past the third
    // threshold of 969.
    Win(10, 2, 1500);                       // 1090 points: three stars
    EnemiesToBattleUi::VictoryInterface();  // a second end changes nothing
    EXPECT_EQ(world.Profile().GetGoldNumber(), gold + 1500);
    auto saved = engine::json::Parse(world.ReadSave(StageDataManage::kSaveFile));
    ASSERT_EQ(saved.size(), 1u);
    // A single entry after two victory calls shows that the second one did not save the stage
    // again.
    EXPECT_EQ(saved[0]["stage_id"], 1001);
    EXPECT_EQ(saved[0]["star_number"], 3);
    EXPECT_EQ(Screen().settlementType, SettlementType::victory);
    EXPECT_EQ(TextAt(kRoot + "GameOver/文本"), UI("OverSucceed"));
    world.Step(2);
    std::vector<std::string> level;
    for (const auto& c : SdkCalls(calls))
        if (c.rfind("ClickAd", 0) == 0 || c.rfind("FinishLevel", 0) == 0) level.push_back(c);
    // One victory report and one level finish, in that order. A repeated end would make this more
    // than two.
    ASSERT_EQ(level.size(), 2u);
    EXPECT_NE(level[0].find("level_win"), std::string::npos) << level[0];
    EXPECT_EQ(level[1], "FinishLevel \"1001_0\", \"0\"");
    EXPECT_EQ(UIDataManger::_UIDataManger->_last_gamestate, 1);
    EXPECT_EQ(UIDataManger::_UIDataManger->_last_levelid, 1001);
    EXPECT_FALSE(Shown(kRoot + "settlement_plane_v"));  // the banner plays first

    Settle();
    ASSERT_TRUE(Shown(kRoot + "settlement_plane_v"));
    EXPECT_FALSE(Shown(kRoot + "settlement_plane_d"));
    // Read from the stage, so the row stays right if the squad's size changes.
    const int survivors = Stage().GetSurvivorsNumber();
    // The rows show plain counts, not points: two bosses read 2, not 1000. The 40 experience is
    // set by Win.
    const std::pair<std::string, std::string> figures[] = {
        {"等级评测背景/伤害/数量底图/数量", SettlementCalls::UnitConversion(10)},
        {"等级评测背景/存储/数量底图/数量", SettlementCalls::UnitConversion(0)},
        {"等级评测背景/生存/数量底图/数量", SettlementCalls::UnitConversion(survivors)},
        {"等级评测背景/Boss/数量底图/数量", SettlementCalls::UnitConversion(2)},
        {kButtons + "得到金币数量", SettlementCalls::UnitConversion(1500)},
        {kButtons + "场景中得到的金币", " +" + SettlementCalls::UnitConversion(0)},
        {kButtons + "经验奖励数量", SettlementCalls::UnitConversion(40)},
    };
    for (const auto& [path, text] : figures) EXPECT_EQ(TextAt(kWin + path), text) << path;
    // No roll is left running, so the texts above are final values and not passing digits.
    EXPECT_TRUE(Screen().rolls.empty());
    // The end buttons: back, and the better reward with its video ready.
    EXPECT_TRUE(Shown(kWin + kButtons + "返回按钮"));
    EXPECT_TRUE(Shown(kWin + kButtons + "更多奖励"));
    EXPECT_TRUE(Shown(kWin + kButtons + "更多奖励/AD图标"));
    EXPECT_FALSE(Shown(kWin + kButtons + "灰色按钮"));
}

TEST_F(SettlementScreen, BothPanelsCarryTheirFixedTextsFromTheTextTable) {
    // The keys are looked up in the text table's UI group. Restart is missing from the victory
    // panel, so its row is checked on the defeat panel alone.
    const struct {
        const char* path;  // under each panel
        const char* key;
        bool victory;  // the victory panel has it too
    } rows[] = {
        {"等级评测背景/伤害/标题", "Kills", true},
        {"等级评测背景/存储/标题", "Saves", true},
        {"等级评测背景/生存/标题", "Survivals", true},
        {"等级评测背景/Boss/标题", "Boss", true},
        {"奖励面板/金币奖励背景/奖励标题", "Reward", true},
        {"奖励面板/金币奖励背景/金币标题", "GlodByKills", true},
        {"奖励面板/金币奖励背景/经验标题", "ExpByKills", true},
        {"奖励面板/金币奖励背景/更多奖励/文本", "BetterReward", true},
        {"奖励面板/金币奖励背景/灰色按钮/文本", "BetterReward", true},
        {"奖励面板/金币奖励背景/更多奖励/提示", "RewardDes", true},
        {"奖励面板/金币奖励背景/灰色按钮/提示", "RewardDes", true},
        {"奖励面板/金币奖励背景/返回按钮/文本", "Receive", true},
        {"奖励面板/金币奖励背景/重新开始/文本", "Restart", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        // Without this, a missing key could match an empty label and the row would pass for
        // nothing.
        ASSERT_FALSE(UI(row.key).empty());
        // No run has ended here: both panels must already carry their texts while they are still
        // hidden.
        EXPECT_EQ(TextAt(kLose + row.path), UI(row.key));
        if (row.victory) {
            EXPECT_EQ(TextAt(kWin + row.path), UI(row.key));
        }
    }
}

TEST_F(SettlementScreen, ARollShowsAsManyRandomDigitsAsItsValueHasUpToSix) {
    Win(1234567, 0, 1500);
    // Waits for the rolls to begin instead of a fixed time, then steps three frames so that digits
    // are showing while they still run.
    ASSERT_TRUE(world.E().RunUntil([&] { return !Screen().rolls.empty(); }, 600));
    world.Step(3);
    const struct {
        const char* path;
        size_t digits;
    } rolling[] = {{"等级评测背景/伤害/数量底图/数量", 6},  // seven digits: six roll
                   {"等级评测背景/Boss/数量底图/数量", 1},  // 0 rolls one digit
                   {"奖励面板/金币奖励背景/得到金币数量", 4}};
    for (const auto& r : rolling) {
        const std::string text = TextAt(kWin + r.path);
        // The length follows the value's digits: 1500 rolls four, 0 rolls one, and 1234567 is cut
        // from seven to six. The digits are random, so just their number and kind can be checked.
        EXPECT_EQ(text.size(), r.digits) << r.path;
        EXPECT_EQ(text.find_first_not_of("0123456789"), std::string::npos) << text;
    }
    Settle();
    EXPECT_EQ(TextAt(kWin + rolling[0].path), SettlementCalls::UnitConversion(1234567));
    EXPECT_EQ(TextAt(kWin + rolling[1].path), "0");
}

// One result on the star bar. The kills field holds the whole score to reach, survivors included;
// slots is how many stars are new, so going from 1 to 2 gives one and repeating 2 gives none.
struct StarCase {
    const char* name;
    int before;  // stars saved before this run
    int kills;
    int stars;
    // A segment fills by the score's way between two thresholds. A score of 749 gives (749 - 529)
    // / (969 - 529) = 220 / 440 = 0.5 in the third, and 600 gives 71 / 440.
    std::vector<float> fill;  // fill of each segment, as a fraction of the full width
    int slots;
};

class StarBar : public SettlementWorld, public ::testing::WithParamInterface<StarCase> {};

TEST_P(StarBar, FillsToTheStarsAndShowsTheNewChests) {
    const StarCase& c = GetParam();
    // The earlier stars must be saved before the win, which compares against them to find the new
    // ones.
    if (c.before > 0) Stage()._save_data.push_back({1001, c.before});
    const int survivors = world.Squad().GetSurvivorsNumber();
    // Win adds 80 points per survivor to the score, so they are taken off first: with one survivor
    // a target of 529 needs 449 kills.
    Win(c.kills - 80 * survivors, 0, 100);
    EXPECT_EQ(Stage().GetStarNumber(), c.stars);
    Settle();
    const float full = Screen().progress_bar_width;
    ASSERT_GT(full, 0);
    for (int i = 0; i < 3; ++i) {
        auto* fill = engine::RectTransform::Of(
            Widget(kWin + "进度条/进度" + std::to_string(i + 1) + "/填充图"));
        // The allowed error is four units of width, divided by the full width because the fill is
        // compared as a fraction.
        EXPECT_NEAR(fill->SizeDelta().x / full, c.fill[i], 4.0f / full) << "segment " << i + 1;
        // Disks light up for the better of the old and new result, so stars won earlier stay lit.
        const bool lit = i < std::max(c.before, c.stars);
        auto* disk = Widget(kWin + "进度条/进度" + std::to_string(i + 1) + "/底图")
                         ->GetComponent<engine::Image>();
        ASSERT_TRUE(disk->GetSprite());
        EXPECT_EQ(disk->GetSprite()->Path(),
                  lit ? "UI/Settlement/进度阶段圆盘2" : "UI/Settlement/进度阶段圆盘1");
    }
    int shown = 0;
    for (int i = 0; i < 3; ++i) shown += Shown(kWin + "宝箱栏/宝箱位" + std::to_string(i + 1));
    EXPECT_EQ(shown, c.slots);
    EXPECT_EQ(static_cast<int>(Screen().boxlist_temp.size()), c.slots);
    EXPECT_EQ(Shown(kWin + "宝箱升级提示"), c.slots > 0);
    // The chest-upgrade hint plays on the animator's layer 9 and must run just when there is a new
    // chest.
    auto* anim = Screen().GetComponent<engine::Animator>();
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(9).IsName("BoxUp"), c.slots > 0);
}

// Stage 1001: thresholds 44, 529, 969.
INSTANTIATE_TEST_SUITE_P(
    Cases, StarBar,
    ::testing::Values(StarCase{"AllThreeOnAFirstWin", 0, 1000, 3, {1, 1, 1}, 3},
                      StarCase{"ExactlyOnTheSecondThreshold", 0, 529, 2, {1, 1, 0}, 2},
                      StarCase{"PartWayToTheThird", 0, 749, 2, {1, 1, 0.5f}, 2},
                      StarCase{"SameStarsAsBefore", 2, 600, 2, {1, 1, 71.0f / 440}, 0},
                      StarCase{"OneMoreThanBefore", 1, 600, 2, {1, 1, 71.0f / 440}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettlementScreen, EachChestFliesWithItsOwnPictureAndLandsInItsSlot) {
    Win(1000, 0, 100);  // three stars: chests 1001, 1001, 1002 of ranks 1, 1, 2
    bool sawFlight = false;
    // Steps singly over the same ten seconds as Settle, because the flying copies exist for a
    // short time and would be gone after one long step.
    for (int f = 0; f < 600; ++f) {
        world.Step();
        for (auto* img : engine::GameObject::FindObjectsOfType<engine::Image>())
            if (img->GetGameObject()->Name() == "宝箱" &&
                img->GetTransform()->Parent()->GetGameObject()->Name() == "BoxMove(Clone)") {
                sawFlight = true;
                ASSERT_TRUE(img->GetSprite());
                EXPECT_TRUE(img->GetSprite()->Path() == "UI/Box/1" ||
                            img->GetSprite()->Path() == "UI/Box/2");
            }
    }
    // Without this the picture checks in the loop could pass by never meeting a flying chest.
    EXPECT_TRUE(sawFlight);
    const char* pictures[] = {"UI/Box/1", "UI/Box/1", "UI/Box/2"};
    for (int i = 0; i < 3; ++i) {
        auto* img = Widget(kWin + "宝箱栏/宝箱位" + std::to_string(i + 1) + "/宝箱")
                        ->GetComponent<engine::Image>();
        EXPECT_TRUE(img->Enabled()) << i;  // landed
        EXPECT_EQ(img->GetSprite()->Path(), pictures[i]);
    }
    // Counts the flying copies still in the scene; each must be destroyed after it lands.
    int left = 0;
    for (auto* t : engine::GameObject::FindObjectsOfType<engine::RectTransform>())
        left += t->GetGameObject()->Name() == "BoxMove(Clone)";
    EXPECT_EQ(left, 0);
}

TEST_F(SettlementScreen, ASlotIsShownEvenWhenItsChestHasNoPicture) {
    // The third star's chest gets a rank no picture exists for.
    ReadChestData::_instance->GetStructData(1002)->Rank = 9;
    Win(1000, 0, 100);
    Settle();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Widget(kWin + "宝箱栏/宝箱位" + std::to_string(i + 1))->ActiveSelf()) << i;
    // The missing picture must be passed over quietly, with no error logged.
    EXPECT_TRUE(engine::Debug::Errors().empty());
}

TEST_F(SettlementScreen, ConditionsRowsMarkWhatWasNotMet) {
    // With one survivor the score is 100 + 80 = 180, between the thresholds 44 and 529.
    Win(100, 0, 100);  // one star: rescues (the stage wants some) and survivors not met
    // Each row's own animation marks it and hands on to the next, through the relay.
    Settle();
    // An index of 4 means all four rows took their turn; a broken hand-on would stop it earlier.
    EXPECT_EQ(Screen().tmp_index, 4);
    const std::pair<const char*, bool> rows[] = {
        {"伤害", true}, {"存储", false}, {"生存", false}, {"Boss", true}};
    for (const auto& [row, met] : rows) {
        const std::string base = kWin + "等级评测背景/" + row + "/数量底图/";
        EXPECT_EQ(Shown(base + "感叹号"), !met) << row;
        auto c = Widget(base + "数量")->GetComponent<engine::Text>()->GetColor();
        // An unmet row turns its number red, with red at 1 and green at 0, next to the exclamation
        // mark.
        EXPECT_EQ(c.g == 0 && c.r == 1, !met) << row;
    }
}

TEST_F(SettlementScreen, DefeatShowsOverFailAndCreditsTheRunOnce) {
    // Lose sets no figures, so they are put on the stage before the squad falls.
    Stage().kill_enemy = 5;
    Stage().gold_number = 300;
    const int64_t gold = world.Profile().GetGoldNumber();
    Lose();
    EXPECT_EQ(Screen().settlementType, SettlementType::defeat);
    EXPECT_EQ(TextAt(kRoot + "GameOver/文本"), UI("OverFail"));
    EXPECT_EQ(world.Profile().GetGoldNumber(), gold + 300);
    // Ends the run again from both sides, the stage and the screen. The 300 gold must not be paid
    // a second time.
    Stage().StageOver();
    Screen().DefeatInterface();
    EXPECT_EQ(world.Profile().GetGoldNumber(), gold + 300);
    EXPECT_EQ(Stage().GetStarNumber(1001), 0);
    Settle();
    EXPECT_TRUE(Shown(kRoot + "settlement_plane_d"));
    EXPECT_FALSE(Shown(kRoot + "settlement_plane_v"));
    EXPECT_EQ(TextAt(kLose + kButtons + "得到金币数量"), SettlementCalls::UnitConversion(300));
    EXPECT_TRUE(Shown(kLose + kButtons + "返回按钮"));
    EXPECT_FALSE(Shown(kLose + kButtons + "重新开始"));
    EXPECT_TRUE(Screen().boxlist_temp.empty());
}

TEST_F(SettlementScreen, ADefeatBeforeTheFirstWinOffersOnlyTheRestart) {
    // Guide step 0 stands for a player who has not won yet; the defeat then hides the way back and
    // the better reward.
    world.Profile().SetGuideStep(0);
    Lose();
    Settle();
    EXPECT_TRUE(Shown(kLose + kButtons + "重新开始"));
    EXPECT_FALSE(Shown(kLose + kButtons + "返回按钮"));
    EXPECT_FALSE(Shown(kLose + kButtons + "更多奖励"));
    // The reloaded scene builds a new screen behind the same static pointer, so the id is what
    // tells the new one from the old.
    const uint64_t before = Screen().InstanceId();
    const std::string battle = engine::SceneManager::ActiveSceneName();
    ASSERT_TRUE(engine::UI::ClickWidget(kLose + kButtons + "重新开始"));
    EXPECT_FALSE(Stage().is_stage_over);
    EXPECT_FALSE(Shown(kRoot));
    // Through the loading panel, back into the same battle with a fresh screen.
    ASSERT_TRUE(UIDataManger::_UIDataManger->LoadPlane);
    EXPECT_TRUE(UIDataManger::_UIDataManger->LoadPlane->ActiveInHierarchy());
    EXPECT_TRUE(world.E().RunUntil(
        [&] {
            // The pointer may be empty while the scenes change, so it is tested before the id is
            // read.
            return SettlementUIControl::_SettlementUIControl &&
                   SettlementUIControl::_SettlementUIControl->InstanceId() != before;
        },
        600));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), battle);
}

TEST_F(SettlementScreen, BackLoadsTheLobby) {
    // Registers a bare lobby if no such scene is known, so that the button has somewhere to go.
    if (!engine::SceneManager::HasScene("UIScenes"))
        engine::SceneManager::RegisterScene("UIScenes",
                                            [] { engine::GameObject::Create("Lobby"); });
    Win(100, 0, 100);
    Settle();
    ASSERT_TRUE(engine::UI::ClickWidget(kWin + kButtons + "返回按钮"));
    world.Step(3);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "UIScenes");
    // The static pointer must be cleared along with the battle scene, or later code would reach a
    // destroyed screen.
    EXPECT_FALSE(SettlementUIControl::_SettlementUIControl);
}

}  // namespace
}  // namespace settlement_test
