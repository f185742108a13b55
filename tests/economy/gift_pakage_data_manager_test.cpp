// The gift packs: the first record, the first-gift packs one after the other, the three-day
// cycle of the limited-time packs, taking a pack (only one on offer, only once), the grant of
// every item type, and the shape and restoring of "GigtPakage.json".
#include "economy/gift_pakage_data_manager.h"

#include <gtest/gtest.h>

#include "economy/economy_clock.h"
#include "reward_shop_tables.h"

namespace {

using namespace reward_test;
using engine::DateTime;
constexpr const char* kSave = GiftPakageDataManager::kSaveFile;
using Ids = std::vector<int>;

const DateTime kStart = DateTime::FromParts(2025, 3, 10, 12, 0, 0);

std::string Day(double days) {
    return EconomyClock::Text(kStart.AddDays(days));
}

class GiftTest : public ::testing::Test {
  protected:
    GiftTest() : w(RewardTables(), kStart) { w.Launch(); }
    void At(double days) { w.clock->Set(kStart.AddDays(days)); }
    GiftData& Pack(int id) { return *Gifts()._sava_data.GetGiftDataByID(id); }
    DataWorld w;
};

TEST_F(GiftTest, TheFirstStartWritesEveryPackInTheFileForm) {
    std::string pack1 = R"({"_id":1,"_is_show":true,"StartTime":")" + Day(0) +
                        R"(","DisapperTime":")" + Day(2) +
                        R"(","RefreshTime":null,"_gift_type":1,"is_showed":false})";
    std::string pack2 = R"({"_id":2,"_is_show":true,"StartTime":")" + Day(3) +
                        R"(","DisapperTime":")" + Day(5) +
                        R"(","RefreshTime":null,"_gift_type":1,"is_showed":false})";
    std::string limited;
    for (int id = 3; id <= 5; ++id)
        limited += std::string(id > 3 ? "," : "") + R"({"_id":)" + std::to_string(id) +
                   R"(,"_is_show":true,"StartTime":")" + Day(0) + R"(","DisapperTime":")" + Day(2) +
                   R"(","RefreshTime":")" + Day(3) + R"(","_gift_type":2,"is_showed":false})";
    EXPECT_EQ(w.ReadSave(kSave), R"({"ShowGiftList":[)" + pack1 + "," + pack2 +
                                     R"(],"ExpessGiftList":[)" + limited +
                                     R"(],"_get_gift_list":[]})");
    EXPECT_EQ(Gifts().GetGiftID(), Ids{1});
    EXPECT_EQ(Gifts().GetFirstGift(), Ids{1});
    EXPECT_EQ(Gifts().GetExcessGift(), (Ids{3, 4, 5}));
}

TEST_F(GiftTest, EveryEvaluationWritesTheFile) {
    struct LobbyPoll : engine::Behaviour {
        void Update() override {
            GiftPakageDataManager::_instence->GetGiftID();
            GiftPakageDataManager::_instence->GetExcessGift();
        }
    };
    engine::GameObject::Create("lobby")->AddComponent<LobbyPoll>();
    // The first sight marks the packs as seen.
    w.Step();
    const int seen = Writes(w, kSave);
    EXPECT_TRUE(Pack(1).is_showed);
    EXPECT_TRUE(Pack(4).is_showed);
    const std::string file = w.ReadSave(kSave);
    // Each frame evaluates pack 1 (on offer, so the first-gift walk stops) and packs 3 to 5:
    // four evaluations saving the same text, written once when the frame ends.
    w.Step(10);
    EXPECT_EQ(Writes(w, kSave), seen + 10);
    EXPECT_EQ(w.ReadSave(kSave), file);
    // Once the windows have ended the packs are done; the evaluations go on writing.
    At(2.5);
    w.Step();
    const int ended = Writes(w, kSave);
    // Ended windows hide the packs by their dates; the done list holds only packs taken.
    EXPECT_TRUE(Gifts()._sava_data._get_gift_list.empty());
    w.Step(10);
    EXPECT_EQ(Writes(w, kSave), ended + 10);
}

TEST_F(GiftTest, APackOnOfferIsGrantedOnceAndASecondTakeGrantsNothing) {
    ASSERT_TRUE(Gifts().GetReward(1));
    EXPECT_EQ(Profile().GetDiamondNumber(), 100);
    EXPECT_EQ(Profile().GetGoldNumber(), 5000);
    EXPECT_EQ(Profile().GetPropNumber(1), 2);
    EXPECT_EQ(Profile().GetPropNumber(2), 3);
    EXPECT_FALSE(Gifts().GetReward(1));
    EXPECT_EQ(Profile().GetDiamondNumber(), 100);
    EXPECT_EQ(Profile().GetGoldNumber(), 5000);
    EXPECT_EQ(Gifts()._sava_data._get_gift_list, Ids{1});
    EXPECT_EQ(w.SaveJson(kSave)["_get_gift_list"], Json::array({1}));
    EXPECT_TRUE(Gifts().GetFirstGift().empty());
}

TEST_F(GiftTest, PackTwoComesThreeDaysAfterTheFirstStartForTwoDaysFromItsFirstSight) {
    ASSERT_TRUE(Gifts().GetReward(1));
    for (double d : {0.5, 1.0, 2.9}) {
        At(d);
        SCOPED_TRACE(d);
        EXPECT_TRUE(Gifts().GetFirstGift().empty());
        EXPECT_FALSE(Gifts().GetReward(2));
    }
    EXPECT_EQ(Profile().GetDiamondNumber(), 100);
    At(3.25);
    EXPECT_EQ(Gifts().GetFirstGift(), Ids{2});
    EXPECT_EQ(Pack(2).StartTime, Day(3.25));
    EXPECT_EQ(Pack(2).DisapperTime, Day(5.25));
    EXPECT_EQ(Gifts().GetGiftID(), Ids{2});
    w.clock->Set(kStart.AddDays(5.25).AddSeconds(-1));
    EXPECT_EQ(Gifts().GetFirstGift(), Ids{2});
    EXPECT_EQ(Pack(2).RemainingTime().ms, 1000);
    At(5.26);
    EXPECT_TRUE(Gifts().GetFirstGift().empty());
    EXPECT_FALSE(Gifts().GetReward(2));
    EXPECT_FALSE(Gifts()._sava_data.IsDone(2));
}

TEST_F(GiftTest, LimitedPacksAreOfferedTwoDaysAbsentOneThenANewCycleBegins) {
    At(1);
    EXPECT_EQ(Gifts().GetExcessGift(), (Ids{3, 4, 5}));
    At(2.1);
    EXPECT_TRUE(Gifts().GetExcessGift().empty());
    EXPECT_TRUE(Gifts()._sava_data._get_gift_list.empty());
    EXPECT_FALSE(Gifts().GetReward(3));
    EXPECT_EQ(Profile().GetDiamondNumber(), 0);
    At(3.2);
    EXPECT_EQ(Gifts().GetExcessGift(), (Ids{3, 4, 5}));
    for (int id = 3; id <= 5; ++id) {
        EXPECT_EQ(Pack(id).StartTime, Day(3.2));
        EXPECT_EQ(Pack(id).DisapperTime, Day(5.2));
        EXPECT_EQ(Pack(id).RefreshTime, Day(6.2));
    }
    EXPECT_TRUE(Gifts()._sava_data._get_gift_list.empty());
    EXPECT_TRUE(Gifts().GetReward(3));
    EXPECT_EQ(Profile().GetDiamondNumber(), 30);
}

TEST_F(GiftTest, TakingOneLimitedPackHidesOnlyItUntilTheNextCycle) {
    ASSERT_TRUE(Gifts().GetReward(4));
    ASSERT_EQ(Chests()._save_data.size(), 3u);
    for (const auto& c : Chests()._save_data) EXPECT_EQ(c->_chest_id, 2);
    EXPECT_EQ(Gifts().GetExcessGift(), (Ids{3, 5}));
    EXPECT_FALSE(Gifts().GetReward(4));
    EXPECT_EQ(Chests()._save_data.size(), 3u);
    EXPECT_EQ(Gifts().GetExcessGift(), (Ids{3, 5}));
    At(3.01);
    EXPECT_EQ(Gifts().GetExcessGift(), (Ids{3, 4, 5}));
}

TEST_F(GiftTest, TakingPackTwoRestartsTheLimitedCycleAtOnce) {
    ASSERT_TRUE(Gifts().GetReward(1));
    At(3.5);
    ASSERT_EQ(Gifts().GetFirstGift(), Ids{2});
    ASSERT_TRUE(Gifts().GetReward(3));
    EXPECT_EQ(Gifts().GetExcessGift(), (Ids{4, 5}));
    At(3.75);
    ASSERT_TRUE(Gifts().GetReward(2));
    EXPECT_EQ(Profile().GetPropNumber(3), 4);
    EXPECT_EQ(Profile().GetPropNumber(4), 5);
    EXPECT_EQ(Gifts().GetExcessGift(), (Ids{3, 4, 5}));
    EXPECT_EQ(Pack(3).StartTime, Day(3.75));
    EXPECT_EQ(Gifts()._sava_data._get_gift_list, (Ids{1, 2}));
    EXPECT_TRUE(Gifts().GetFirstGift().empty());
}

TEST(GiftClock, AClockSetBackHidesAFirstGiftPackOnlyUntilItIsBackInsideItsWindow) {
    for (int id : {1, 2}) {
        SCOPED_TRACE(id);
        DataWorld w(RewardTables(), kStart);
        w.Launch();
        auto at = [&](double days) { w.clock->Set(kStart.AddDays(days)); };
        double start = 0;
        Json taken = Json::array();
        if (id == 2) {
            ASSERT_TRUE(Gifts().GetReward(1));
            start = 3.5;
            taken = Json::array({1});
        }
        at(start);
        ASSERT_EQ(Gifts().GetFirstGift(), Ids{id});
        // The device clock goes back a day, then forward again, still inside the window.
        at(start - 1);
        EXPECT_TRUE(Gifts().GetFirstGift().empty());
        EXPECT_FALSE(Gifts().GetReward(id));
        at(start + 0.5);
        EXPECT_EQ(Gifts().GetFirstGift(), Ids{id});
        // Its window ends untaken: hidden, and not in the list of packs taken.
        at(start + 2.5);
        EXPECT_NE(Gifts().GetFirstGift(), Ids{id});
        EXPECT_FALSE(Gifts()._sava_data.IsDone(id));
        EXPECT_EQ(w.SaveJson(kSave)["_get_gift_list"], taken);
    }
}

TEST_F(GiftTest, UnknownItemTypesGrantNothingAndUnknownPacksFailBeforeAnyChange) {
    ASSERT_TRUE(Gifts().GetReward(5));
    EXPECT_EQ(Profile().GetGoldNumber(), 700);
    EXPECT_EQ(Profile().GetDiamondNumber(), 0);
    std::string file = w.ReadSave(kSave);
    EXPECT_THROW(Gifts().GetReward(9), std::out_of_range);
    EXPECT_EQ(w.ReadSave(kSave), file);
    auto stray = Gifts()._sava_data.GetGiftDataByID(9);
    EXPECT_EQ(stray->_id, 0);
    EXPECT_TRUE(stray->_is_show);
    EXPECT_NE(stray, Gifts()._sava_data.GetGiftDataByID(9));
}

TEST_F(GiftTest, ARestartRestoresThePacksExactlyAndRewritesNothing) {
    Gifts().GetReward(1);
    Gifts().GetReward(4);
    At(1.5);
    Gifts().GetGiftID();
    Json before = engine::json::ToJson(Gifts()._sava_data);
    std::string file = w.ReadSave(kSave);
    w.Launch();
    EXPECT_EQ(engine::json::ToJson(Gifts()._sava_data), before);
    EXPECT_EQ(Writes(w, kSave), 0);
    EXPECT_EQ(Gifts().GetExcessGift(), (Ids{3, 5}));
    EXPECT_EQ(w.ReadSave(kSave), file);
}

TEST(GiftLoad, AnUnreadableFileIsKeptAsideAndThePacksStartAfresh) {
    DataWorld w(RewardTables(), kStart);
    w.WriteSave(kSave, R"({"ShowGiftList":[null]})");
    w.Launch();
    EXPECT_EQ(Gifts()._sava_data.ShowGiftList.size(), 2u);
    EXPECT_EQ(Gifts()._sava_data.ExpessGiftList.size(), 3u);
    EXPECT_EQ(Gifts().GetGiftID(), Ids{1});
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(w.data))
        if (entry.path().filename().string().rfind(kSave, 0) == 0) ++files;
    EXPECT_EQ(files, 2);
}

// Dates that do not read back never put a pack on offer before its time: a limited-time pack
// whose dates all fail takes the cycle of the others, one whose end and next cycle fail has
// them worked out from its start, and pack 2, never seen, starts three days after pack 1.
// Without a date that reads back, a limited-time pack's window ends now and the next cycle
// comes a day later.
TEST(GiftLoad, UnreadableDatesOfferNoPackBeforeItsTime) {
    DataWorld w(RewardTables(), kStart);
    w.Launch();
    for (int id : {1, 3, 4, 5}) Gifts().GetReward(id);
    engine::json::Json save = w.SaveJson(kSave);
    save["ShowGiftList"][1].update({{"StartTime", "garbage"}, {"DisapperTime", 7}});
    save["ExpessGiftList"][0].update(
        {{"StartTime", "x"}, {"DisapperTime", "y"}, {"RefreshTime", 7}});
    save["ExpessGiftList"][1].update({{"DisapperTime", "x"}, {"RefreshTime", "y"}});
    save["_get_gift_list"] = engine::json::Json::array({1, 5});
    w.WriteSave(kSave, save.dump());
    w.clock->Set(kStart.AddDays(1));
    w.Launch();
    auto logged = [](const std::string& field, const std::string& was, const std::string& now,
                     const std::string& why) {
        return DataWorld::CountLog("GigtPakage.json: " + field + " \"" + was +
                                   "\" is not a date; set to \"" + now + "\" (" + why + ")");
    };
    EXPECT_EQ(logged("ExpessGiftList[0] RefreshTime", "7", Day(3), "the limited-time packs' cycle"),
              1);
    EXPECT_EQ(logged("ExpessGiftList[1] RefreshTime", "y", Day(3),
                     "worked out from the pack's other dates"),
              1);
    EXPECT_EQ(logged("ShowGiftList[1] StartTime", "garbage", Day(3),
                     "three days after the first pack's start"),
              1);
    EXPECT_EQ(Gifts().GetGiftID(), (Ids{3, 4}));  // the cycle goes on; pack 5 was taken
    w.clock->Set(kStart.AddDays(2.5));
    EXPECT_EQ(Gifts().GetGiftID(), Ids{});
    w.clock->Set(kStart.AddDays(3.1));
    EXPECT_EQ(Gifts().GetFirstGift(), Ids{2});
    EXPECT_EQ(Gifts().GetExcessGift(), (Ids{3, 4, 5}));

    // No limited-time date reads back: the window is over now, the next cycle a day later.
    save = w.SaveJson(kSave);
    for (auto& pack : save["ExpessGiftList"])
        pack.update({{"StartTime", "x"}, {"DisapperTime", "x"}, {"RefreshTime", "x"}});
    w.WriteSave(kSave, save.dump());
    w.Launch();
    EXPECT_EQ(logged("ExpessGiftList[2] RefreshTime", "x",
                     EconomyClock::Text(kStart.AddSeconds(4 * 86400 + 8640 - 1)),
                     "the pack's window is taken as over now"),
              1);
    EXPECT_EQ(Gifts().GetExcessGift(), Ids{});
    w.clock->Set(kStart.AddDays(4.2));
    EXPECT_EQ(Gifts().GetExcessGift(), (Ids{3, 4, 5}));
}

}  // namespace
