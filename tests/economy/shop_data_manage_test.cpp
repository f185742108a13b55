// The shop: free diamonds (1 to 5 a day with their waits, nothing past the limit),
// the rows by kind, pack and chest grants, and the shape and restoring of
// "ShopDataManage.json".
#include "economy/shop_data_manage.h"

#include <gtest/gtest.h>

#include <set>

#include "data/write_read_d_json_data.h"
#include "reward_shop_tables.h"

namespace {

using namespace reward_test;
using DataStruct::RoleType;
using engine::DateTime;
constexpr const char* kSave = ShopDataManage::kSaveFile;

const DateTime kStart = DateTime::FromParts(2025, 3, 10, 12, 0, 0);

class ShopTest : public ::testing::Test {
  protected:
    ShopTest() : w(RewardTables(), kStart) { w.Launch(); }
    DataWorld w;
};

TEST_F(ShopTest, TheFirstDayResetMakesAClaimOfOneReadyAndSavesTheFileForm) {
    EXPECT_EQ(w.ReadSave(kSave),
              R"({"_shop_diamond":1,"_shop_time":"1970/01/01 00:00:00","_receive_number":0,)"
              R"("_max_receive_number":5,"_all_receive_number":0})");
    EXPECT_TRUE(Shop().IsDayReceive());
    EXPECT_EQ(Shop()._save_data.RemainingTime().ms, 0);
}

TEST_F(ShopTest, FiveClaimsPayOneToFiveEachAfterItsWait) {
    struct Claim {
        int pays;
        int wait;  // seconds before the next claim
    };
    const Claim claims[] = {{1, 300}, {2, 900}, {3, 1800}, {4, 3600}, {5, 300}};
    int64_t total = 0;
    for (const auto& c : claims) {
        SCOPED_TRACE(c.pays);
        ASSERT_TRUE(Shop().IsDayReceive());
        Shop().DayReceiveShop();
        total += c.pays;
        EXPECT_EQ(Profile().GetDiamondNumber(), total);
        EXPECT_EQ(Shop()._save_data._shop_diamond, c.pays + 1);
        EXPECT_EQ(Shop()._save_data.RemainingTime().ms, c.wait * 1000);
        // Not before the wait has run out, nor at its very second.
        EXPECT_FALSE(Shop().IsDayReceive());
        w.clock->Advance(c.wait);
        EXPECT_EQ(Shop().IsDayReceive(), false);
        w.clock->Advance(1);
        w.StepSeconds(0.5);
    }
    EXPECT_EQ(total, 15);
    // The daily limit: nothing more today, however long the wait.
    w.clock->Advance(3 * 3600);
    EXPECT_FALSE(Shop().IsDayReceive());
    Shop().DayReceiveShop();
    EXPECT_EQ(Profile().GetDiamondNumber(), 15);
    Json saved = w.SaveJson(kSave);
    EXPECT_EQ(saved["_receive_number"], 5);
    EXPECT_EQ(saved["_all_receive_number"], 5);
    EXPECT_EQ(saved["_shop_diamond"], 6);
    EXPECT_EQ(Profile()._save_data.Diamonds, w.SaveJson("PlayerDataManage.json")["Diamonds"]);
}

// The wait is kept by the free row's button; a claim paid during it is paid like any other, and
// only the day's limit stops one.
TEST_F(ShopTest, AClaimDuringTheWaitPaysOnlyTheDaysLimitStopsIt) {
    Shop().DayReceiveShop();
    ASSERT_FALSE(Shop().IsDayReceive());
    Shop().DayReceiveShop();
    EXPECT_EQ(Profile().GetDiamondNumber(), 1 + 2);
    EXPECT_EQ(Shop()._save_data._receive_number, 2);
    EXPECT_EQ(Shop()._save_data.RemainingTime().ms, 900 * 1000);
    for (int i = 0; i < 5; ++i) Shop().DayReceiveShop();
    EXPECT_EQ(Profile().GetDiamondNumber(), 15);
    EXPECT_EQ(w.SaveJson(kSave)["_receive_number"], 5);
    EXPECT_EQ(w.SaveJson(kSave)["_all_receive_number"], 5);
    EXPECT_EQ(DataWorld::AllErrors(), "");
}

TEST(ShopSaveTime, ANewRecordsTimeReadsAsTodayAtMidnight) {
    DataWorld w(RewardTables(), kStart);
    // Only the save service and the shop: no daily reset replaces the defaults.
    w.Launch(false);
    auto* root = engine::GameObject::Create("root");
    root->AddComponent<WriteReadDJsonData>();
    root->AddComponent<ShopDataManage>();
    EXPECT_EQ(Shop()._save_data._shop_diamond, 2);
    EXPECT_EQ(Shop()._save_data._shop_time, "0:0:0");
    EXPECT_EQ(Shop()._save_data.ShopTime(), kStart.Date());
    EXPECT_TRUE(Shop().IsDayReceive());
    w.clock->Set(kStart.Date());
    EXPECT_FALSE(Shop().IsDayReceive());
    EXPECT_FALSE(w.HasSave(kSave));

    ShopSave s;
    s._shop_time = "7:5:30";
    EXPECT_EQ(s.ShopTime(), kStart.Date().AddSeconds(7 * 3600 + 5 * 60 + 30));
    s._shop_time = "2025/03/10 00:00:01";
    EXPECT_EQ(s.RemainingTime().ms, 1000);
}

TEST_F(ShopTest, RowsByKindAndThePackGrant) {
    auto packs = Shop().GetShopAllDataByType(1);
    ASSERT_EQ(packs.size(), 2u);
    EXPECT_EQ(packs[0]._diamond, 60);
    EXPECT_EQ(packs[1]._diamond, 300);
    EXPECT_FLOAT_EQ(packs[1]._price, 30.0f);
    auto chests = Shop().GetShopAllDataByType(2);
    ASSERT_EQ(chests.size(), 2u);
    EXPECT_EQ(chests[1]._diamond, 4);
    EXPECT_FLOAT_EQ(chests[1]._price, 80.5f);
    EXPECT_TRUE(Shop().GetShopAllDataByType(3).empty());
    Shop().ReceiveShop(102);
    EXPECT_EQ(Profile().GetDiamondNumber(), 300);
}

TEST_F(ShopTest, ABoughtChestGivesFragmentsBelowItsUpperBound) {
    std::set<size_t> counts;
    int64_t pieces = 0;
    for (int i = 0; i < 40; ++i) {
        auto ids = Shop().ReceiveChest(1);  // 2 or 3 of roles 1 and 2
        counts.insert(ids.size());
        pieces += static_cast<int64_t>(ids.size());
        for (int id : ids) EXPECT_TRUE(id == 1001 || id == 2001) << id;
    }
    EXPECT_EQ(counts, (std::set<size_t>{2, 3}));
    int64_t held = 0;
    for (auto& [t, r] : Roles()._rolesList) held += r->piece_number;
    EXPECT_EQ(held, pieces);
    // Role 2 at its maximum: chest 5 gives its one fragment to role type 1.
    for (auto& [t, r] : Roles()._rolesList)
        if (t == RoleType::SGMAN) r->level = 3;
    EXPECT_EQ(Shop().ReceiveChest(5), std::vector<int>{1001});
    EXPECT_THROW(Shop().ReceiveChest(99), std::out_of_range);
}

TEST_F(ShopTest, ARestartRestoresTheStateAndEveryResetWrites) {
    Shop().DayReceiveShop();
    w.clock->Advance(301);
    Shop().DayReceiveShop();
    Json before = engine::json::ToJson(Shop()._save_data);
    std::string file = w.ReadSave(kSave);
    w.clock->Advance(3600);
    w.Launch();  // the same day: no reset
    EXPECT_EQ(engine::json::ToJson(Shop()._save_data), before);
    EXPECT_EQ(Writes(w, kSave), 0);
    EXPECT_EQ(w.ReadSave(kSave), file);
    Shop().UpdateDayReceive();
    EXPECT_EQ(Writes(w, kSave), 1);
    const std::string reset = w.ReadSave(kSave);
    Shop().UpdateDayReceive();  // nothing left to reset: written the same
    EXPECT_EQ(Writes(w, kSave), 2);
    EXPECT_EQ(w.ReadSave(kSave), reset);
}

TEST(ShopLoad, AnUnreadableFileIsKeptAsideAndTheDefaultsServe) {
    DataWorld w(RewardTables(), kStart);
    w.WriteSave(kSave, R"({"_shop_diamond":"many"})");
    w.Launch();
    EXPECT_EQ(Shop()._save_data._shop_diamond, 1);  // defaults, then the first day's reset
    EXPECT_TRUE(Shop().IsDayReceive());
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(w.data))
        if (entry.path().filename().string().rfind(kSave, 0) == 0) ++files;
    EXPECT_EQ(files, 2);
}

}  // namespace
