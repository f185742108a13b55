// The mailbox driven through the services object: letters in, once-ids, claims, discards and
// the save file.
#include <gtest/gtest.h>

#include <limits>

#include "task_event_world.h"

namespace {

using economy_test::Json;
using economy_test::World;
constexpr const char* kSave = "MailDataManage.json";

std::vector<int64_t> OnceIds() {
    std::vector<int64_t> out;
    for (const auto& m : World::Mail()._save_data) out.push_back(m._once_id);
    return out;
}

TEST(MailDataManage, ALetterIsStoredWithTheClocksUtcMillisecondsAndSaved) {
    // Local time two hours ahead of UTC.
    World w;
    w.clock =
        std::make_shared<engine::ManualClock>(engine::DateTime::FromParts(2025, 3, 10, 12), 120);
    w.Launch();
    World::Mail().AddMail(2);
    int64_t utc = engine::DateTime::FromParts(2025, 3, 10, 10).UnixMilliseconds();
    EXPECT_EQ(OnceIds(), (std::vector<int64_t>{utc}));
    EXPECT_EQ(w.SavedKeys(kSave),
              (std::vector<std::vector<std::string>>{{"_once_id", "_id", "is_receive"}}));
    Json saved = w.SaveJson(kSave);
    EXPECT_EQ(saved[0]["_once_id"].get<int64_t>(), utc);
    EXPECT_EQ(saved[0]["_id"], 2);
    EXPECT_EQ(saved[0]["is_receive"], false);
    EXPECT_EQ(World::Mail().GetMailData(utc)->ID, 2);
    EXPECT_EQ(World::Mail().GetMailData(utc + 1), nullptr);
}

TEST(MailDataManage, OnceIdsRiseWithoutWaitingForTheClock) {
    World w;
    w.Launch();
    auto& m = World::Mail();
    int64_t now = w.clock->UtcNow().UnixMilliseconds();
    m.AddMail(1);
    m.AddMail(1);  // the same millisecond
    m.AddMail(1);
    w.clock->Advance(-3600);  // a clock set back
    m.AddMail(2);
    w.clock->Advance(7200);
    m.AddMail(2);
    int64_t later = w.clock->UtcNow().UnixMilliseconds();
    EXPECT_EQ(OnceIds(), (std::vector<int64_t>{now, now + 1, now + 2, now + 3, later}));
    // After a restart the ids go on from the stored ones.
    w.clock->Advance(-7200);
    w.Launch();
    World::Mail().AddMail(1);
    EXPECT_EQ(OnceIds().back(), later + 1);
}

TEST(MailDataManage, AStoredOnceIdAtTheTopOfTheRangeStaysThere) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    World w;
    w.WriteSave(kSave, Json::array({{{"_once_id", kMax}, {"_id", 1}}}).dump());
    w.Launch();
    World::Mail().AddMail(2);
    EXPECT_EQ(OnceIds(), (std::vector<int64_t>{kMax, kMax}));
}

TEST(MailDataManage, AnIdTheMailTableLacksIsRefusedAndTheMailboxGoesOn) {
    World w;
    w.Launch();
    auto& m = World::Mail();
    m.AddMail(77);
    EXPECT_TRUE(m._save_data.empty());
    EXPECT_FALSE(w.HasSave(kSave));
    EXPECT_EQ(World::CountLog("MailDataManage.AddMail: the mail table has no mail 77"), 1);
    m.AddMail(1);
    ASSERT_EQ(m._save_data.size(), 1u);
    int64_t gold = World::Profile().GetGoldNumber();
    m.ReceiveMail(m._save_data[0]._once_id);
    EXPECT_EQ(World::Profile().GetGoldNumber(), gold + 1000);
    EXPECT_TRUE(m._save_data.empty());
}

TEST(MailDataManage, ClaimingOneOfThreeIdenticalLettersLeavesTwo) {
    World w;
    w.Launch();
    auto& m = World::Mail();
    for (int i = 0; i < 3; ++i) m.AddMail(2);
    int64_t diamonds = World::Profile().GetDiamondNumber();
    std::vector<int64_t> ids = OnceIds();
    m.ReceiveMail(ids[1]);
    EXPECT_EQ(World::Profile().GetDiamondNumber(), diamonds + 20);
    EXPECT_EQ(OnceIds(), (std::vector<int64_t>{ids[0], ids[2]}));
    Json saved = w.SaveJson(kSave);
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[1]["_once_id"].get<int64_t>(), ids[2]);
    m.ReceiveMail(ids[1]);  // gone: pays nothing more
    EXPECT_EQ(World::Profile().GetDiamondNumber(), diamonds + 20);
}

TEST(MailDataManage, DiscardingAndUnknownIds) {
    World w;
    w.Launch();
    auto& m = World::Mail();
    m.AddMail(1);
    m.AddMail(3);
    std::vector<int64_t> ids = OnceIds();
    int64_t gold = World::Profile().GetGoldNumber();
    int writes = World::Writes(kSave);
    m.ReceiveMail(12345);
    World::Writes(kSave);  // each call in a frame of its own
    m.DeleMail(12345);
    EXPECT_EQ(OnceIds(), ids);
    EXPECT_EQ(World::Writes(kSave), writes + 2);  // nothing changed; the file is still written
    m.DeleMail(ids[0]);
    EXPECT_EQ(OnceIds(), (std::vector<int64_t>{ids[1]}));
    EXPECT_EQ(World::Profile().GetGoldNumber(), gold);
    // A chest letter grants nothing here and is gone once claimed.
    int64_t diamonds = World::Profile().GetDiamondNumber();
    m.ReceiveMail(ids[1]);
    EXPECT_TRUE(m._save_data.empty());
    EXPECT_EQ(World::Profile().GetDiamondNumber(), diamonds);
    EXPECT_EQ(World::Profile().GetGoldNumber(), gold);
    EXPECT_EQ(w.ReadSave(kSave), "[]");
}

// A letter marked as being granted was paid when its removal was lost: it is dropped, never
// paid again nor left unclaimable in the box; a letter the table lacks is dropped; a once-id
// held twice is given anew to the second letter.
TEST(MailDataManage, LettersBeingGrantedOrThatTheTableLacksAreDroppedOnLoad) {
    World w;
    w.WriteSave(kSave, R"([{"_once_id":5,"_id":1,"is_receive":true},{"_once_id":6,"_id":99},)"
                       R"({"_once_id":7,"_id":1},{"_once_id":7,"_id":1}])");
    w.Launch();
    auto& m = World::Mail();
    EXPECT_EQ(World::CountLog("MailDataManage.json: mail 99 is not in its table; dropped"), 1);
    EXPECT_EQ(World::CountLog("MailDataManage.json: letter 5 was being granted; dropped"), 1);
    EXPECT_EQ(World::CountLog("MailDataManage.json: _once_id 7 is held by an earlier letter"), 1);
    const std::vector<int64_t> ids = OnceIds();
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids[0], 7);
    EXPECT_GT(ids[1], 7);
    int64_t gold = World::Profile().GetGoldNumber();
    m.ReceiveMail(5);
    EXPECT_EQ(World::Profile().GetGoldNumber(), gold);
    m.ReceiveMail(ids[1]);
    EXPECT_EQ(OnceIds(), (std::vector<int64_t>{7}));
}

TEST(MailDataManage, ARestartRestoresTheMailboxExactlyAndWritesNothing) {
    World w;
    w.Launch();
    World::Mail().AddMail(1);
    World::Mail().AddMail(2);
    Json before = World::Mail().ToSaveJson();
    w.Launch();
    EXPECT_EQ(World::Mail().ToSaveJson(), before);
    EXPECT_EQ(World::Writes(kSave), 0);
    EXPECT_GE(World::CountLog("LoadData"), 1);
}

}  // namespace
