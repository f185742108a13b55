// A simulated week on an injected clock, relaunching on the same data folder: each new day
// the shop's free diamonds pay 1 to 5 with their waits and the chest accelerations start
// again; nothing resets on the same day or when the clock goes back.
#include <gtest/gtest.h>

#include "reward_shop_tables.h"

namespace {

using namespace reward_test;
using engine::DateTime;

// Claims the day's five free diamonds as a player would, waiting out each wait; answers
// the diamonds they paid.
int64_t ClaimTheDay(DataWorld& w) {
    int64_t before = Profile().GetDiamondNumber();
    while (Shop()._save_data._receive_number < Shop()._save_data._max_receive_number) {
        if (!Shop().IsDayReceive()) {
            double wait = Shop()._save_data.RemainingTime().TotalSeconds();
            w.clock->Advance(wait + 1);
            w.StepSeconds(1);
            continue;
        }
        Shop().DayReceiveShop();
    }
    return Profile().GetDiamondNumber() - before;
}

TEST(ShopAndChestWeek, FreeDiamondsAndChestAccelerationsRenewEachDayOnly) {
    const DateTime monday = DateTime::FromParts(2025, 3, 10, 9, 0, 0);
    DataWorld w(RewardTables(), monday);
    w.Launch();
    Chests().AddChest(2);
    for (int day = 0; day < 7; ++day) {
        SCOPED_TRACE(day);
        w.clock->Set(monday.AddDays(day));
        w.Launch();
        EXPECT_TRUE(Shop().IsDayReceive());
        EXPECT_EQ(Shop()._save_data._shop_diamond, 1);
        EXPECT_EQ(Profile()._save_data._accelerate_number, 0);
        EXPECT_TRUE(Profile()._save_data._accelerate_time.empty());
        EXPECT_EQ(Profile()._save_data.ad_prop_time, 1);

        DateTime started = w.clock->LocalNow();
        EXPECT_EQ(ClaimTheDay(w), 15);
        // 300 + 900 + 1800 + 3600 s of waits, and a second past each.
        EXPECT_GE((w.clock->LocalNow() - started).TotalSeconds(), 6600);
        EXPECT_FALSE(Shop().IsDayReceive());
        Chests().ChangeChestTime(0);
        Chests().ChangeChestTime(0);
        EXPECT_EQ(Profile()._save_data._accelerate_number, 2);

        // Later the same day, and with the clock set back a day: nothing renews.
        w.clock->Set(monday.AddDays(day).AddHours(12));
        w.Launch();
        EXPECT_FALSE(Shop().IsDayReceive());
        EXPECT_EQ(Shop()._save_data._receive_number, 5);
        EXPECT_EQ(Profile()._save_data._accelerate_number, 2);
        w.clock->Set(monday.AddDays(day - 1).AddHours(14));
        w.Launch();
        EXPECT_FALSE(Shop().IsDayReceive());
        EXPECT_EQ(Shop()._save_data._receive_number, 5);
        EXPECT_EQ(Profile()._save_data._accelerate_number, 2);
        EXPECT_EQ(Shop()._save_data._all_receive_number, 5 * (day + 1));
    }
    EXPECT_EQ(Profile().GetDiamondNumber(), 7 * 15);
    EXPECT_EQ(w.SaveJson(ShopDataManage::kSaveFile)["_all_receive_number"], 35);
}

}  // namespace
