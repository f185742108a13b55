// The chest inventory: once-ids, timer slots, the price by remaining time, opening (paid
// first, fragments within bounds of roles not at their maximum), speed-ups, ordering, and
// the shape and restoring of "ChestDataManage.json".
#include "economy/chest_data_manage.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "economy/economy_clock.h"
#include "reward_shop_tables.h"

namespace {

using namespace reward_test;
using DataStruct::RoleType;
using engine::DateTime;
constexpr const char* kSave = ChestDataManage::kSaveFile;

const DateTime kStart = DateTime::FromParts(2025, 3, 10, 12, 0, 0);

std::string At(int hour, int minute, int second) {
    return EconomyClock::Text(DateTime::FromParts(2025, 3, 10, hour, minute, second));
}

RolesSaveData& Role(RoleType type) {
    for (auto& [t, r] : Roles()._rolesList)
        if (t == type) return *r;
    throw std::out_of_range("no role");
}

class ChestTest : public ::testing::Test {
  protected:
    ChestTest() : w(RewardTables(), kStart) { w.Launch(); }
    std::vector<int64_t> Ids() const {
        std::vector<int64_t> out;
        for (const auto& c : Chests()._save_data) out.push_back(c->once_id);
        return out;
    }
    DataWorld w;
};

TEST_F(ChestTest, AddingStoresTheEntryItselfAndSavesItInTheFileForm) {
    auto chest = Chests().AddChest(2);
    ASSERT_EQ(Chests()._save_data.size(), 1u);
    EXPECT_EQ(Chests()._save_data[0], chest);
    EXPECT_EQ(chest->once_id, kStart.UnixMilliseconds());
    EXPECT_EQ(chest->_chest_id, 2);
    EXPECT_EQ(chest->_chest_start_time, At(13, 0, 0));
    EXPECT_FALSE(chest->_is_open_time);
    EXPECT_EQ(w.ReadSave(kSave), "[{\"once_id\":" + std::to_string(kStart.UnixMilliseconds()) +
                                     ",\"_chest_id\":2,\"_chest_start_time\":\"" + At(13, 0, 0) +
                                     "\",\"_is_open_time\":false}]");
    // A stage reward doubled by its caller: the same entry changed and saved in place.
    Chests().AddChest(1);
    chest->_chest_id = 3;
    chest->_chest_start_time = At(14, 0, 0);
    Chests().SaveData();
    Json saved = w.SaveJson(kSave);
    EXPECT_EQ(saved[0]["once_id"], kStart.UnixMilliseconds());
    EXPECT_EQ(saved[0]["_chest_id"], 3);
    EXPECT_EQ(saved[0]["_chest_start_time"], At(14, 0, 0));
    EXPECT_EQ(saved[1]["_chest_id"], 1);
}

TEST_F(ChestTest, AnIdTheTableLacksAddsNothing) {
    EXPECT_THROW(Chests().AddChest(99), std::out_of_range);
    EXPECT_TRUE(Chests()._save_data.empty());
    EXPECT_FALSE(w.HasSave(kSave));
}

TEST_F(ChestTest, OnceIdsNeverRepeatNorWaitForTheClock) {
    // Three in one millisecond, then the clock set back an hour: each id follows the last.
    Chests().AddChest(1);
    Chests().AddChest(1);
    Chests().AddChest(1);
    w.clock->Advance(-3600);
    Chests().AddChest(1);
    int64_t t = kStart.UnixMilliseconds();
    EXPECT_EQ(Ids(), (std::vector<int64_t>{t, t + 1, t + 2, t + 3}));
    // Once the clock is past the last id, ids are the clock again; a relaunch knows the
    // held ids.
    w.clock->Advance(7200);
    Chests().AddChest(1);
    EXPECT_EQ(Ids().back(), t + 3600000);
    w.clock->Advance(-7200);
    w.Launch();
    Chests().AddChest(1);
    EXPECT_EQ(Ids().back(), t + 3600001);
}

TEST_F(ChestTest, FreeAndPaidViewsShareTheEntriesAndTimersRunInTheFirstFourPaidSlots) {
    Chests().AddChest(1);
    for (int i = 0; i < 5; ++i) Chests().AddChest(4);  // fifteen minutes each
    Chests().AddChest(5);
    Chests().UpdateChestList();
    ASSERT_EQ(Chests()._free_chest.size(), 2u);
    ASSERT_EQ(Chests()._pay_chest.size(), 5u);
    EXPECT_EQ(Chests()._free_chest[0], Chests()._save_data[0]);
    EXPECT_EQ(Chests()._pay_chest[0], Chests()._save_data[1]);

    // The panel starts the first four paid chests ten minutes later.
    w.clock->Advance(600);
    for (int i = 0; i < 4; ++i) Chests()._pay_chest[static_cast<size_t>(i)]->StarTime();
    auto fifth = Chests()._pay_chest[4];
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Chests()._pay_chest[static_cast<size_t>(i)]->_is_open_time);
        EXPECT_EQ(Chests()._pay_chest[static_cast<size_t>(i)]->_chest_start_time, At(12, 25, 0));
    }
    EXPECT_FALSE(fifth->_is_open_time);
    // A second start changes nothing.
    w.clock->Advance(60);
    Chests()._pay_chest[0]->StarTime();
    EXPECT_EQ(Chests()._pay_chest[0]->_chest_start_time, At(12, 25, 0));
    EXPECT_EQ(w.SaveJson(kSave)[1]["_is_open_time"], true);

    // Opening the first paid chest moves the fifth up; its timer restarts in full.
    Profile()._save_data.Diamonds = 100;
    Chests().ReceiveAwards(Chests()._pay_chest[0]->once_id);
    Chests().UpdateChestList();
    ASSERT_EQ(Chests()._pay_chest.size(), 4u);
    EXPECT_EQ(Chests()._pay_chest[3], fifth);
    for (const auto& c : Chests()._pay_chest) c->StarTime();
    EXPECT_EQ(fifth->_chest_start_time, At(12, 26, 0));
}

TEST_F(ChestTest, ThePriceIsRemainingWholeSecondsOverSixtyPlusOne) {
    auto chest = Chests().AddChest(2);  // ready at 13:00:00
    struct Case {
        int secondsLeft;
        int price;
        bool ready;
    };
    const Case cases[] = {{3600, 61, false}, {120, 3, false}, {119, 2, false}, {60, 2, false},
                          {59, 1, false},    {1, 1, false},   {0, 0, false},   {-1, 0, true}};
    for (const auto& c : cases) {
        w.clock->Set(DateTime::FromParts(2025, 3, 10, 13, 0, 0).AddSeconds(-c.secondsLeft));
        SCOPED_TRACE(c.secondsLeft);
        EXPECT_EQ(Chests().GetReceiveDiamond(chest->once_id), c.price);
        EXPECT_EQ(Chests().IsChestOverdue(chest->once_id), c.ready);
        EXPECT_EQ(Chests().GetChestRemainingTime(chest->once_id).ms,
                  std::max(0, c.secondsLeft) * 1000);
    }
    // Part of a second left is not a whole second: free, though not yet ready.
    w.clock->Set(DateTime::FromParts(2025, 3, 10, 12, 59, 59).AddMilliseconds(400));
    EXPECT_EQ(Chests().GetReceiveDiamond(chest->once_id), 0);
    EXPECT_FALSE(Chests().IsChestOverdue(chest->once_id));
    // An id no chest has.
    EXPECT_EQ(Chests().GetReceiveDiamond(12345), 0);
    EXPECT_FALSE(Chests().IsChestOverdue(12345));
    EXPECT_EQ(Chests().GetChestRemainingTime(12345).ms, 0);
}

TEST_F(ChestTest, OpeningChargesThePriceThenAddsFragmentsAndRemovesTheChest) {
    auto chest = Chests().AddChest(2);  // exactly 3 fragments of roles 1-3
    chest->StarTime();
    w.clock->Set(DateTime::FromParts(2025, 3, 10, 12, 59, 0));  // 60 s left: 2 diamonds
    Profile()._save_data.Diamonds = 5;
    std::map<RoleType, int> before;
    for (auto t : {RoleType::RIFLEMAN, RoleType::SGMAN, RoleType::MEDIC})
        before[t] = Role(t).piece_number;

    auto ids = Chests().ReceiveAwards(chest->once_id);
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(Profile()._save_data.Diamonds, 3);
    std::map<RoleType, int> added;
    for (int id : ids) {
        // Rank-1 role rows: type x 1000 + 1 in the fixture table.
        ASSERT_EQ(id % 1000, 1);
        added[static_cast<RoleType>(id / 1000)] += 1;
    }
    for (auto& [t, n] : added) EXPECT_EQ(Role(t).piece_number, before[t] + n);
    EXPECT_TRUE(Chests()._save_data.empty());
    EXPECT_EQ(w.ReadSave(kSave), "[]");
    // The chest has gone: a second opening gives nothing and charges nothing.
    EXPECT_TRUE(Chests().ReceiveAwards(chest->once_id).empty());
    EXPECT_EQ(Profile()._save_data.Diamonds, 3);
}

TEST_F(ChestTest, AChargeThatFailsOpensNothing) {
    auto chest = Chests().AddChest(2);  // an hour left: 61 diamonds
    Profile()._save_data.Diamonds = 60;
    Profile().SaveData();
    std::string file = w.ReadSave(kSave);
    int pieces = Role(RoleType::RIFLEMAN).piece_number + Role(RoleType::SGMAN).piece_number;

    EXPECT_TRUE(Chests().ReceiveAwards(chest->once_id).empty());
    EXPECT_EQ(Profile()._save_data.Diamonds, 60);
    ASSERT_EQ(Chests()._save_data.size(), 1u);
    EXPECT_EQ(w.ReadSave(kSave), file);
    EXPECT_EQ(Role(RoleType::RIFLEMAN).piece_number + Role(RoleType::SGMAN).piece_number, pieces);

    Profile()._save_data.Diamonds = 61;
    EXPECT_EQ(Chests().ReceiveAwards(chest->once_id).size(), 3u);
    EXPECT_EQ(Profile()._save_data.Diamonds, 0);
}

TEST_F(ChestTest, FragmentCountsStayWithinTheBoundsAndSkipRolesAtTheirMaximum) {
    Role(RoleType::SGMAN).level = 3;  // the fixture's top rank: at its maximum
    std::set<size_t> counts;
    std::set<int> rows;
    for (int i = 0; i < 60; ++i) {
        auto chest = Chests().AddChest(1);  // 2 or 3 fragments of roles 1 and 2
        auto ids = Chests().ReceiveAwards(chest->once_id);
        counts.insert(ids.size());
        rows.insert(ids.begin(), ids.end());
    }
    EXPECT_EQ(counts, (std::set<size_t>{2, 3}));
    EXPECT_EQ(rows, (std::set<int>{1001}));
    EXPECT_TRUE(Chests()._save_data.empty());

    // Every listed role at its maximum: the fragments go to role type 1.
    Role(RoleType::MEDIC).level = 3;
    Role(RoleType::GRENADIER).level = 3;
    auto chest = Chests().AddChest(4);
    Profile()._save_data.Diamonds = 100;
    auto ids = Chests().ReceiveAwards(chest->once_id);
    EXPECT_GE(ids.size(), 5u);
    EXPECT_LT(ids.size(), 8u);
    for (int id : ids) EXPECT_EQ(id, 1001);
}

TEST_F(ChestTest, EqualBoundsGiveExactlyThatManyAndZeroGivesNoneButRemovesTheChest) {
    Profile()._save_data.Diamonds = 1000;
    EXPECT_EQ(Chests().ReceiveAwards(Chests().AddChest(2)->once_id).size(), 3u);
    auto empty = Chests().AddChest(3);
    EXPECT_TRUE(Chests().ReceiveAwards(empty->once_id).empty());
    EXPECT_TRUE(Chests()._save_data.empty());
}

TEST_F(ChestTest, TheAccelerationPropAndTheVideoSpeedUp) {
    auto free = Chests().AddChest(1);     // ready 12:00:00
    auto running = Chests().AddChest(2);  // ready 13:00:00
    auto waiting = Chests().AddChest(3);  // ready 14:00:00, timer not started
    running->StarTime();
    running->ReduceTime();
    EXPECT_EQ(running->_chest_start_time, At(12, 30, 0));
    EXPECT_EQ(w.SaveJson(kSave)[1]["_chest_start_time"], At(12, 30, 0));

    Profile()._save_data._accelerate_time = At(12, 5, 0);
    EXPECT_EQ(Chests().GetAccelerateTime(), 300);
    Chests().ChangeChestTime(0);
    EXPECT_EQ(free->_chest_start_time, At(11, 50, 0));
    EXPECT_EQ(running->_chest_start_time, At(12, 20, 0));
    EXPECT_EQ(waiting->_chest_start_time, At(13, 50, 0));
    EXPECT_EQ(Profile()._save_data._accelerate_number, 1);
    EXPECT_EQ(Profile()._save_data._accelerate_time, At(12, 0, 0));
    EXPECT_EQ(Chests().GetAccelerateTime(), 0);
    EXPECT_EQ(w.SaveJson("PlayerDataManage.json")["_accelerate_number"], 1);
    EXPECT_EQ(w.SaveJson(kSave)[2]["_chest_start_time"], At(13, 50, 0));
    w.clock->Advance(90);
    EXPECT_EQ(Chests().GetAccelerateTime(), -90);
    Profile()._save_data._accelerate_time.clear();
    EXPECT_EQ(Chests().GetAccelerateTime(), 0);
}

TEST_F(ChestTest, TheListPutsReadyChestsFirstThenTheShortestWaits) {
    auto a = Chests().AddChest(3);  // 2 h
    auto b = Chests().AddChest(1);  // free: ready once the clock moves
    auto c = Chests().AddChest(2);  // 1 h
    auto d = Chests().AddChest(2);  // 1 h, after c
    auto e = Chests().AddChest(5);  // free
    auto f = Chests().AddChest(4);  // 15 min
    w.clock->Advance(1);
    EXPECT_EQ(Chests().ChestSaveDataList(),
              (std::vector<ChestDataManage::Entry>{b, e, f, c, d, a}));
    Chests().RemoveChest(c->once_id);
    EXPECT_EQ(Chests()._save_data.size(), 5u);
    EXPECT_EQ(w.SaveJson(kSave).size(), 6u);  // removing does not save
}

TEST_F(ChestTest, ARestartRestoresTheListExactlyAndASaveWritesTheSameText) {
    Chests().AddChest(2)->StarTime();
    Chests().AddChest(1);
    Chests().AddChest(4)->ReduceTime();
    std::string file = w.ReadSave(kSave);
    Json before = engine::json::ToJson(Chests()._save_data);
    int writes = Writes(w, kSave);
    Chests().SaveData();  // nothing changed: written all the same, byte for byte
    EXPECT_EQ(Writes(w, kSave), writes + 1);
    EXPECT_EQ(w.ReadSave(kSave), file);

    w.Launch();
    EXPECT_EQ(engine::json::ToJson(Chests()._save_data), before);
    EXPECT_EQ(Writes(w, kSave), 0);  // loading writes nothing
    Chests().SaveData();
    EXPECT_EQ(Writes(w, kSave), 1);
    EXPECT_EQ(w.ReadSave(kSave), file);
}

TEST(ChestLoad, AnUnreadableFileIsKeptAsideAndAnUnreadableTimeRestartsThatTimer) {
    DataWorld w(RewardTables(), kStart);
    w.WriteSave(kSave, "{\"not\":\"a list\"}");
    w.Launch();
    EXPECT_TRUE(Chests()._save_data.empty());
    EXPECT_GE(DataWorld::CountLog(kSave), 1);
    Chests().AddChest(1);
    w.Step();  // the frame ends: the new file lands
    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(w.data))
        if (entry.path().filename().string().rfind(kSave, 0) == 0) ++aside;
    EXPECT_EQ(aside, 2);  // the new file and the one kept aside

    w.WriteSave(kSave,
                R"([{"once_id":5,"_chest_id":2,"_chest_start_time":"soon","_is_open_time":true}])");
    w.Launch();
    ASSERT_EQ(Chests()._save_data.size(), 1u);
    EXPECT_EQ(Chests()._save_data[0]->_chest_start_time, At(13, 0, 0));
    EXPECT_FALSE(Chests().IsChestOverdue(5));
}

TEST(ChestLoad, AGrantAtStartFindsTheSavesLoaded) {
    DataWorld w(RewardTables(), kStart);
    w.Launch();
    Chests().AddChest(2);
    Profile()._save_data.Diamonds = 40;
    Profile().SaveData();
    w.Quit();

    // Something that grants in its first frame, made with the services object.
    struct GrantAtStart : engine::Behaviour {
        void Start() override {
            ChestDataManage::_instance->AddChest(1);
            PlayerDataManage::_instance->ChangeDiamondNumber(2);
        }
    };
    w.Launch(false);
    engine::BuildTogether([] {
        engine::GameObject::Create("granter")->AddComponent<GrantAtStart>();
        GameServices::CreateRoot();
    });
    w.Step();
    EXPECT_EQ(Chests()._save_data.size(), 2u);
    EXPECT_EQ(w.SaveJson(kSave).size(), 2u);
    EXPECT_EQ(w.SaveJson("PlayerDataManage.json")["Diamonds"], 42);
}

}  // namespace
