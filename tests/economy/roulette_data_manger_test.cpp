// The roulette: wheels drawn from the table by quality, weights normalised and spent by wins,
// free spins, the daily refresh, a prize left pending by an interrupted spin, and the shape
// of "RouletteDataSave.json".
#include "economy/roulette_data_manger.h"

#include <gtest/gtest.h>

#include "data/player_data_manage.h"
#include "data/read_roulette_data.h"
#include "economy/chest_data_manage.h"
#include "support/data_world.h"

namespace {

using DataStruct::RouletteStruct;
using engine::DateTime;
using engine::json::Json;
using testing_support::DataWorld;
using testing_support::Table;
constexpr const char* kSave = "RouletteDataSave.json";

// Looks the instance up at each call, so it still finds the right one after a second Launch has
// rebuilt the services.
RouletteDataManger& Wheel() {
    return *RouletteDataManger::_instance;
}
ReadRouletteData& Reader() {
    return *ReadRouletteData::_instence;
}
PlayerDataManage& Profile() {
    return *PlayerDataManage::_instance;
}

// Rows of the roulette table: id, item type, quality, value.
DataWorld::Tables RouletteTable(std::initializer_list<std::array<int, 4>> rows) {
    // Each row gets weight 1, unlike any slot weight of a drawn wheel, which shows that those
    // weights come from the slot's place and not from the table.
    Json list = Json::array();
    for (const auto& r : rows)
        list.push_back(
            {{"ID", r[0]}, {"type", r[1]}, {"quality", r[2]}, {"value", r[3]}, {"weight", 1}});
    return {{"Resources/Json/RouletteData.json", Table("RouletteData", list)}};
}

// One row per quality, none of them gold: every wheel is the same. The rare slot is chest 3
// of the chest table.
DataWorld::Tables PlainTable() {
    // With a single row to pick per quality the random draw has one outcome, and without gold the
    // values do not depend on the player level.
    return RouletteTable({{1001, 1, 1, 10}, {2001, 3, 2, 2}, {3001, 5, 3, 3}});
}

std::vector<int> Weights() {
    std::vector<int> out;
    for (const auto& slot : Wheel().turntabledata) out.push_back(slot.weight);
    return out;
}

// Writes of the save file, once what was saved is committed.
int Saves(const DataWorld& w) {
    // Saves are written later than they are asked for, so a count taken without this commit would
    // miss the latest one.
    DataWorld::CommitSaves();
    return DataWorld::CountLog("保存文件成功:" + w.SavePath(kSave).string());
}

TEST(ReadRouletteData, AWheelIsThreeCommonTwoFineAndOneRareSlot) {
    DataWorld w(PlainTable());
    w.Launch();
    auto wheel = Reader().GetRandomReward();
    ASSERT_EQ(wheel.size(), 6u);
    const int qualities[] = {1, 1, 1, 2, 2, 3}, weights[] = {700, 700, 700, 250, 250, 50},
              ids[] = {1001, 1001, 1001, 2001, 2001, 3001};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(wheel[i].quality, qualities[i]) << i;
        EXPECT_EQ(wheel[i].weight, weights[i]) << i;
        EXPECT_EQ(wheel[i].ID, ids[i]) << i;
    }
    EXPECT_EQ(wheel[5].value, 3);
    EXPECT_EQ(wheel[5].type, 5);
    // New records: the table's rows keep their own weights.
    EXPECT_EQ(Reader().GetRewardData(1001)->weight, 1);
}

TEST(ReadRouletteData, AQualityWithoutRowsFallsBackToRow1001) {
    DataWorld w(RouletteTable({{1001, 1, 1, 10}, {3001, 5, 3, 3}}));
    w.Launch();
    // Launching has already drawn a wheel and logged the same message, so the log is cleared to
    // count this draw alone: two fine slots, two messages.
    engine::Debug::ClearLog();
    auto wheel = Reader().GetRandomReward();
    EXPECT_EQ(DataWorld::CountLog("无对应品质奖励 品质为：2"), 2);
    EXPECT_EQ(wheel[3].ID, 1001);
    EXPECT_EQ(wheel[3].quality, 1);  // the row's own quality is copied
    // The weight follows the slot and not the row: the substitute common row sits in a fine slot
    // and carries 250 instead of 700.
    EXPECT_EQ(wheel[3].weight, 250);
    // Only the draw falls back to row 1001; asking for a missing id directly throws.
    EXPECT_THROW(Reader().GetRewardData(2001), std::out_of_range);
}

TEST(ReadRouletteData, GoldGrowsWithThePlayerLevelInSinglePrecision) {
    struct Case {
        int level, quality;
        int64_t gold;
    };
    // At level 0 the three qualities pay 5000, 7000 and 10000. A quality outside 1 to 3 pays 0.
    const Case cases[] = {{0, 1, 5000}, {0, 2, 7000},  {0, 3, 10000},   {1, 1, 6641},
                          {1, 2, 9297}, {1, 3, 13282}, {10, 3, 170922}, {5, 4, 0}};
    DataWorld w(PlainTable());
    w.Launch();
    for (const auto& c : cases) {
        Profile()._save_data.Level = c.level;
        EXPECT_EQ(Reader().GoldForMula(c.quality), c.gold) << c.level << " " << c.quality;
    }
}

TEST(ReadRouletteData, TheTypeOfTheLastSingleRowQualityIsAvoidedFromTheNextWheelOn) {
    // Two common rows, one of them gold; a single rare row of the gold type.
    DataWorld w(RouletteTable({{1001, 2, 1, 500},
                               {1002, 1, 1, 10},
                               {2001, 3, 2, 1},
                               {2002, 4, 2, 1},
                               {3001, 2, 3, 900}}));
    // Stops between waking and the first frame, where no wheel has been drawn yet and the
    // remembered type is still -1.
    w.Launch(false);
    GameServices::CreateRoot();
    EXPECT_EQ(Reader()._last_type, -1);
    w.Step();  // the first daily refresh draws the first wheel
    // The rare quality has one row, of type 2, so that type is remembered. The two fine rows leave
    // it alone.
    EXPECT_EQ(Reader()._last_type, 2);
    // Draws are random, so twenty wheels with three common slots each are checked. Without the
    // avoidance, gold row 1001 would almost surely turn up among the sixty.
    for (int wheel = 0; wheel < 20; ++wheel)
        for (const auto& slot : Reader().GetRandomReward())
            if (slot.quality == 1) {
                EXPECT_EQ(slot.ID, 1002);
            }
}

TEST(ReadRouletteData, AvoidingATypeGivesUpAfterNinetyNineDraws) {
    DataWorld w(PlainTable());
    w.Launch();
    auto gold = std::make_shared<RouletteStruct>(RouletteStruct{1, 2, 1, 5, 0});
    std::vector<std::shared_ptr<RouletteStruct>> allGold{gold, gold, gold};
    // Every candidate has the type to avoid, so no draw can succeed. The method must still end and
    // return an index that is valid for the list.
    int index = Reader().GetDifferenceRandomNum(allGold, 2);
    EXPECT_GE(index, 0);
    EXPECT_LT(index, 3);
}

TEST(RouletteDataManger, AFirstRunHasThreeFreeSpinsAWheelAndTheNextMidnight) {
    DataWorld w(PlainTable(), DateTime::FromParts(2025, 3, 10, 15, 30, 0));
    w.Launch();
    EXPECT_EQ(Wheel().GetFreeTime(), 3);
    EXPECT_EQ(Wheel().GetDiamondNumber(), 20);
    // The raw weights 700, 250 and 50 add up to 2650 over the six slots. Each is scaled to 100 and
    // rounded up: 26.4 gives 27, 9.4 gives 10 and 1.9 gives 2. The sum is then 103, not 100.
    EXPECT_EQ(Weights(), (std::vector<int>{27, 27, 27, 10, 10, 2}));
    // From 15:30 to midnight is eight and a half hours.
    EXPECT_DOUBLE_EQ(Wheel().RemainingTime(), 8.5 * 3600);
    Json saved = w.SaveJson(kSave);
    std::vector<std::string> keys;
    for (auto it = saved.begin(); it != saved.end(); ++it) keys.push_back(it.key());
    // The keys are compared in file order, so reordering the saved fields breaks this as surely as
    // renaming one.
    EXPECT_EQ(keys, (std::vector<std::string>{"turntabledata", "_free_numer", "_next_time",
                                              "_last_type", "_last_value"}));
    EXPECT_EQ(saved["_next_time"], "2025-03-11T00:00:00");
    EXPECT_EQ(saved["turntabledata"][0],
              (Json{{"ID", 1001}, {"type", 1}, {"quality", 1}, {"value", 10}, {"weight", 27}}));
}

TEST(RouletteDataManger, GoldSlotsPayTheGoldFormula) {
    DataWorld w(RouletteTable({{1001, 2, 1, 1}, {2001, 2, 2, 1}, {3001, 2, 3, 1}}));
    // The level has to be in the profile before launch, because the first wheel is drawn there and
    // its gold values are fixed at the draw. The table's value of 1 is replaced.
    w.WriteSave("PlayerDataManage.json", Json{{"Level", 1}}.dump());
    w.Launch();
    std::vector<int64_t> values;
    for (const auto& slot : Wheel().turntabledata) values.push_back(slot.value);
    EXPECT_EQ(values, (std::vector<int64_t>{6641, 6641, 6641, 9297, 9297, 13282}));
}

TEST(RouletteDataManger, WinsSpendTheWheelAndTheLastWinDrawsANewOne) {
    DataWorld w(PlainTable());
    w.Launch();
    Wheel().ProduceRewards(1001, 0);
    // The won slot drops to 0 and the other weights, 27, 27, 10, 10 and 2, add up to 76. Scaled
    // again and rounded up, 27 of 76 gives 36, 10 gives 14 and 2 gives 3.
    EXPECT_EQ(Weights(), (std::vector<int>{0, 36, 36, 14, 14, 3}));
    EXPECT_EQ(w.SaveJson(kSave)["turntabledata"][1]["weight"], 36);
    // A win must name both the slot and the id it holds, so the id is read from the slot. The last
    // slot left then has the whole 100.
    for (int index = 1; index < 5; ++index)
        Wheel().ProduceRewards(Wheel().turntabledata[static_cast<size_t>(index)].ID, index);
    EXPECT_EQ(Weights(), (std::vector<int>{0, 0, 0, 0, 0, 100}));
    // This win leaves no slot with weight, which triggers a new draw, normalised and saved in the
    // same call.
    Wheel().ProduceRewards(3001, 5);
    EXPECT_EQ(Weights(), (std::vector<int>{27, 27, 27, 10, 10, 2}));
    EXPECT_EQ(w.SaveJson(kSave)["turntabledata"][5]["weight"], 2);
}

TEST(RouletteDataManger, AWinThatDoesNotMatchItsSlotChangesNothing) {
    DataWorld w(PlainTable());
    w.Launch();
    int saves = Saves(w);
    struct Case {
        int id, index;
    };
    // An id that belongs to another slot, an index one past the end and a negative index are
    // refused alike: logged, with no weight changed and no write.
    for (Case c : {Case{2001, 0}, Case{1001, 6}, Case{1001, -1}}) {
        Wheel().ProduceRewards(c.id, c.index);
        EXPECT_EQ(Weights(), (std::vector<int>{27, 27, 27, 10, 10, 2}));
    }
    EXPECT_EQ(DataWorld::CountLog("转盘ID与数据ID不匹配"), 3);
    EXPECT_EQ(Saves(w), saves);
}

TEST(RouletteDataManger, EveryCallThatStoresTheWheelWritesItEvenUnchanged) {
    DataWorld w(PlainTable());
    w.Launch();
    int saves = Saves(w);
    // Each call in a frame of its own: a frame's saves of one file are written once.
    for (int i = 0; i < 5; ++i) {
        Wheel().GetTurnTableRewards();
        w.Step();
    }
    EXPECT_EQ(Saves(w), saves + 5) << "the panel's every refresh normalises and writes";
    Wheel().ProduceRewards(1001, 0);
    w.Step();
    Wheel().ProduceRewards(1001, 0);  // won already: normalised and written again
    w.Step();
    EXPECT_EQ(Weights(), (std::vector<int>{0, 35, 35, 14, 14, 3})) << "36 of 103 is 35 of 100";
    Wheel().ChangeRewardNumber(0, 0);
    w.Step();
    Wheel().AddRewardData();  // nothing pending: cleared and written
    w.Step();
    // Five refreshes, two wins, one prize change and one grant make nine writes.
    EXPECT_EQ(Saves(w), saves + 9);
    EXPECT_EQ(w.SaveJson(kSave)["_last_type"], 0);
}

TEST(RouletteDataManger, AnEmptyWheelIsDrawnWhenThePanelAsks) {
    DataWorld w(PlainTable());
    // The refresh time lies ahead of the clock, so the stored empty wheel is not replaced at
    // launch by a daily refresh.
    w.WriteSave(kSave, Json{{"turntabledata", Json::array()},
                            {"_free_numer", 2},
                            {"_next_time", "2025-03-11T00:00:00"}}
                           .dump());
    // The profile is marked as already signed in today, so that launch does not count as a new day
    // either.
    w.WriteSave("PlayerDataManage.json",
                Json{{"signInDay", PlayerDataManage::DayNumber(w.clock->LocalNow())}}.dump());
    w.Launch();
    EXPECT_TRUE(Wheel().turntabledata.empty());
    EXPECT_EQ(Wheel().GetTurnTableRewards().size(), 6u);
    EXPECT_EQ(w.SaveJson(kSave)["turntabledata"].size(), 6u);
    // Filling an empty wheel is not a daily refresh, which would have put the free spins back to
    // 3.
    EXPECT_EQ(Wheel().GetFreeTime(), 2);
}

TEST(RouletteDataManger, FreeSpinsRunOutAndStayAtZero) {
    DataWorld w(PlainTable());
    w.Launch();
    int saves = Saves(w);
    // The sign of the argument does not matter: -1 takes a spin away just as 1 does, from 2 to 1
    // in the second step.
    const int spins[] = {1, -1, 1, 1, -1};
    const int left[] = {2, 1, 0, 0, 0};
    for (size_t i = 0; i < 5; ++i) {
        Wheel().ChangeFreeTime(spins[i]);
        w.Step();  // each change in a frame of its own
        EXPECT_EQ(Wheel().GetFreeTime(), left[i]) << i;
    }
    EXPECT_EQ(w.SaveJson(kSave)["_free_numer"], 0);
    EXPECT_EQ(Saves(w), saves + 5) << "written at every call, at zero too";
}

TEST(RouletteDataManger, TheRefreshTimeGoesNegativeAfterMidnight) {
    DataWorld w(PlainTable(), DateTime::FromParts(2025, 3, 10, 23, 0, 0));
    w.Launch();
    EXPECT_DOUBLE_EQ(Wheel().RemainingTime(), 3600);
    w.clock->Advance(2 * 3600);
    // It is now 01:00 and no frame has run since the clock moved, so the stored midnight is an
    // hour past. The result is not clamped at zero.
    EXPECT_DOUBLE_EQ(Wheel().RemainingTime(), -3600);
}

// A spin interrupted after its prize was decided: the next start grants it once.
TEST(RouletteDataManger, APendingPrizeIsGrantedOnceAtTheNextStart) {
    struct Case {
        int type;
        int64_t value;
        int64_t diamonds, gold;
        int prop;  // the prop type that grows by value, 0 none
    };
    // Item types 3, 4, 6 and 7 feed props 1 to 4. Type 9 is unknown: it grants nothing, yet the
    // pending prize is cleared like the others.
    const Case cases[] = {{1, 40, 140, 0, 0}, {2, 500, 100, 500, 0}, {3, 2, 100, 0, 1},
                          {4, 3, 100, 0, 2},  {6, 1, 100, 0, 3},     {7, 4, 100, 0, 4},
                          {9, 7, 100, 0, 0}};
    for (const auto& c : cases) {
        DataWorld w(PlainTable());
        w.WriteSave("PlayerDataManage.json", Json{{"Diamonds", 100}}.dump());
        w.Launch();
        // Only records the prize; nothing is paid until the launch below, as if the game had
        // stopped in mid spin.
        Wheel().ChangeRewardNumber(c.type, c.value);
        EXPECT_EQ(w.SaveJson(kSave)["_last_type"], c.type);
        EXPECT_EQ(w.SaveJson(kSave)["_last_value"], c.value);
        w.Launch();
        EXPECT_EQ(Profile().GetDiamondNumber(), c.diamonds) << c.type;
        EXPECT_EQ(Profile().GetGoldNumber(), c.gold) << c.type;
        for (int prop = 1; prop <= 4; ++prop)
            EXPECT_EQ(Profile().GetPropNumber(prop), prop == c.prop ? c.value : 0) << c.type;
        // The grant reached the profile's file, and the prize is gone from the wheel's.
        EXPECT_EQ(w.SaveJson("PlayerDataManage.json")["Diamonds"], c.diamonds) << c.type;
        EXPECT_EQ(w.SaveJson(kSave)["_last_type"], 0) << c.type;
        EXPECT_EQ(w.SaveJson(kSave)["_last_value"], 0) << c.type;
        // A further start finds the prize cleared and must not pay it twice.
        w.Launch();
        EXPECT_EQ(Profile().GetDiamondNumber(), c.diamonds) << c.type;
        EXPECT_EQ(Profile().GetGoldNumber(), c.gold) << c.type;
    }
}

TEST(RouletteDataManger, APendingPrizeOutlivesTheNextDaysRefresh) {
    DataWorld w(PlainTable());
    w.Launch();
    Wheel().ProduceRewards(1001, 0);
    Wheel().ChangeFreeTime(1);
    Wheel().ChangeRewardNumber(1, 40);
    w.clock->Advance(86400);
    // This start has two jobs, the new day's refresh and the pending prize. The refresh resets
    // wheel and spins, but must not wipe the 40 diamonds before they are paid.
    w.Launch();
    EXPECT_EQ(Profile().GetDiamondNumber(), 40);
    EXPECT_EQ(Wheel().GetFreeTime(), 3);
    EXPECT_EQ(Weights(), (std::vector<int>{27, 27, 27, 10, 10, 2}));
    Json saved = w.SaveJson(kSave);
    EXPECT_EQ(saved["_last_value"], 0);
    EXPECT_EQ(saved["_free_numer"], 3);
}

TEST(RouletteDataManger, APendingChestJoinsTheChestsAlreadyHeld) {
    DataWorld w(PlainTable());
    w.Launch();
    ChestDataManage::_instance->AddChest(1);
    ChestDataManage::_instance->AddChest(2);
    // For item type 5 the value is the chest id, so this leaves chest 3 pending.
    Wheel().ChangeRewardNumber(5, 3);
    w.Launch(false);
    GameServices::CreateRoot();
    // Every save is read when the services wake; the prize waits for the first frame.
    EXPECT_EQ(Wheel()._save_data._last_value, 3);
    EXPECT_EQ(ChestDataManage::_instance->_save_data.size(), 2u);
    w.Step();
    // The chest file was read before the prize was added to it.
    Json chests = w.SaveJson(ChestDataManage::kSaveFile);
    std::vector<int> ids;
    for (const auto& c : chests) ids.push_back(c["_chest_id"].get<int>());
    // The new chest comes after the two held ones. Granting before the chest file was read would
    // have put them at risk.
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Wheel()._save_data._last_value, 0);
}

TEST(RouletteDataManger, APrizeWaitsWhileItsManagerIsAbsent) {
    DataWorld w(PlainTable());
    w.Launch();
    Wheel().ChangeRewardNumber(1, 25);
    engine::Destroy(PlayerDataManage::_instance.Get());
    // Lets the destruction take effect before the grant is tried.
    w.Step();
    Wheel().AddRewardData();
    // With no profile to receive the diamonds the prize is kept, in memory and in the file,
    // instead of being cleared unpaid.
    EXPECT_EQ(Wheel()._save_data._last_value, 25);
    EXPECT_EQ(w.SaveJson(kSave)["_last_value"], 25);
    // The next start pays it, with the profile back.
    w.Launch();
    EXPECT_EQ(Profile().GetDiamondNumber(), 25);
    EXPECT_EQ(Wheel()._save_data._last_value, 0);
}

TEST(RouletteDataManger, ARestartRestoresTheWheelExactly) {
    DataWorld w(PlainTable());
    w.Launch();
    // Three slots share id 1001; the index decides which one is spent.
    Wheel().ProduceRewards(1001, 1);
    Wheel().ChangeFreeTime(1);
    Json before = engine::json::ToJson(Wheel()._save_data);
    w.clock->Advance(3600);
    w.Launch();
    // Loading must not normalise again: the weights of 36 left by the win would become 35.
    EXPECT_EQ(engine::json::ToJson(Wheel()._save_data), before);
    EXPECT_EQ(Saves(w), 0);
    // The public wheel is the saved list itself and not a copy, so a change to one is a change to
    // the other.
    EXPECT_EQ(&Wheel().turntabledata, &Wheel()._save_data.turntabledata);
}

TEST(RouletteDataManger, AnUnreadableSaveIsKeptAsideAndTheWheelStartsFresh) {
    DataWorld w(PlainTable());
    // Written as plain text past the usual save helper, so that reading it back fails.
    testing_support::WriteFile(w.SavePath(kSave), "not a cipher text");
    w.Launch();
    EXPECT_TRUE(testing_support::fs::exists(w.SavePath(std::string(kSave) + ".unreadable")));
    EXPECT_EQ(Wheel().GetFreeTime(), 3);
    EXPECT_EQ(w.SaveJson(kSave)["turntabledata"].size(), 6u);
}

}  // namespace
