// Hidden events driven through the services object: counting by trigger, runs broken by a
// zero report, per-stage events, the daily renewal, the reward letter and the save file.
#include <gtest/gtest.h>

#include "task_event_world.h"

namespace {

using DataStruct::EventStrType;
using economy_test::Json;
using economy_test::World;
// Each test builds its own World, launches it and reports progress through CompleteEvent or
// ReportStageEnd, then reads back the event list, the letters and the save file. Reports change
// counts in memory; completing a rewarded event puts a letter in the mail, and the reward is paid
// only when that letter is received. Launch doubles as the restart: called again on the same World
// it reloads the saved state, so a test that needs its progress afterwards calls SaveEventData
// first.
constexpr const char* kSave = "EventDataManage.json";

// Searches the current list on each call, so it stays right after a stage or a restart changes the
// list. An id that is absent gives nullptr, which the tests dereference unchecked.
EventDataManage::Entry Event(int id) {
    for (const auto& e : World::Events()._event_list)
        if (e->id == id) return e;
    return nullptr;
}

// Keeps list order, so the comparisons also pin where stage events go: behind the overall ones.
std::vector<int> Ids() {
    std::vector<int> out;
    for (const auto& e : World::Events()._event_list) out.push_back(e->id);
    return out;
}

// These are the letters' _id values, which can repeat; a single letter is told apart by its
// _once_id.
std::vector<int> Letters() {
    std::vector<int> out;
    for (const auto& m : World::Mail()._save_data) out.push_back(m._id);
    return out;
}

TEST(EventDataManage, TheOverallEventsAreThereFromTheStartAndSaved) {
    World w;
    w.Launch();
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    auto e = Event(2);
    EXPECT_EQ(e->type, 1);
    EXPECT_EQ(e->trigger_type, EventStrType::ALL_DAY_TIME);
    EXPECT_EQ(e->need_number, 180);
    EXPECT_EQ(e->completed_number, 1);
    EXPECT_TRUE(e->is_activation);
    std::vector<std::string> keys = {"id",
                                     "type",
                                     "trigger_type",
                                     "number",
                                     "need_number",
                                     "quantity_completed",
                                     "completed_number",
                                     "is_complete",
                                     "is_activation"};
    EXPECT_EQ(w.SavedKeys(kSave), (std::vector<std::vector<std::string>>(6, keys)));
    // Index 1 is event 2. The trigger is stored as its number, so renumbering the enum would
    // change what existing saves mean.
    EXPECT_EQ(w.SaveJson(kSave)[1]["trigger_type"], 4);
}

TEST(EventDataManage, AWinStreakBrokenByALossCompletesOnTheThirdWinInARow) {
    World w;
    w.Launch();
    // Event 1 counts 1, 2, then 0 at the loss, then 1, 2. A plain total would stand at 4 and have
    // completed already.
    const bool results[] = {true, true, false, true, true};
    for (bool won : results) World::ReportStageEnd(won);
    EXPECT_EQ(Event(1)->number, 2);
    EXPECT_FALSE(Event(1)->is_complete);
    EXPECT_TRUE(Letters().empty());
    World::ReportStageEnd(true);
    EXPECT_TRUE(Event(1)->is_complete);
    // A rewarded completion takes the count back to 0 and raises quantity_completed. Event 4,
    // which has no reward, keeps its count of 2 and a quantity of 0.
    EXPECT_EQ(Event(1)->number, 0);
    EXPECT_EQ(Event(1)->quantity_completed, 1);
    EXPECT_EQ(Letters(), (std::vector<int>{1}));
    World::ReportStageEnd(true);  // complete: no longer counts
    EXPECT_EQ(Letters(), (std::vector<int>{1}));
}

TEST(EventDataManage, AnEventWithoutRewardsCompletesAndSendsNothing) {
    World w;
    w.Launch();
    World::ReportStageEnd(false);
    World::ReportStageEnd(false);
    EXPECT_TRUE(Event(4)->is_complete);
    EXPECT_EQ(Event(4)->quantity_completed, 0);
    EXPECT_EQ(Event(4)->number, 2);
    EXPECT_TRUE(Letters().empty());
}

TEST(EventDataManage, ReportsReachOnlyTheirTrigger) {
    struct Case {
        EventStrType type;
        int number;
        std::vector<int> counts;  // of events 1 to 6
    };
    const Case cases[] = {
        {EventStrType::ONE_DAY_TIME, 60, {0, 0, 60, 0, 0, 0}},
        {EventStrType::ALL_DAY_TIME, 60, {0, 60, 0, 0, 0, 0}},
        {EventStrType::ONE_DAY_PLAY_TIME, 1, {0, 0, 0, 0, 1, 0}},
        {EventStrType::ONE_DAY_TIME, 0, {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        // A fresh world for each case keeps the counts of one report out of the next.
        World w;
        w.Launch();
        std::string before = w.ReadSave(kSave);
        World::Events().CompleteEvent(c.type, c.number);
        std::vector<int> counts;
        for (int id = 1; id <= 6; ++id) counts.push_back(Event(id)->number);
        EXPECT_EQ(counts, c.counts) << static_cast<int>(c.type);
        EXPECT_EQ(w.ReadSave(kSave), before);  // reports change memory only
    }
}

TEST(EventDataManage, PerStageEventsCountOnlyWhileTheirStageIsPlayed) {
    World w;
    w.Launch();
    auto& m = World::Events();
    m.ActivationEventByStage(1002);
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3, 4, 5, 6, 20, 21}));
    m.CompleteEvent(EventStrType::ONE_DAY_TIME, 60);
    EXPECT_EQ(Event(20)->number, 60);
    World::ReportStageEnd(true);  // stage 1002 won: its first clear completes
    EXPECT_TRUE(Event(21)->is_complete);
    m.CloseEventByStage(1002);
    EXPECT_FALSE(Event(20)->is_activation);
    EXPECT_FALSE(Event(1)->is_activation);  // the stage names overall event 1 too
    // An online minute in the lobby completes the overall day's time, not the stage's.
    w.StepSeconds(10.5);
    EXPECT_EQ(Event(20)->number, 60);
    // Event 3 already held 60 from the direct report, so the lobby time finishes it, while the
    // closed event 20 stays at 60.
    EXPECT_TRUE(Event(3)->is_complete);
    World::ReportStageEnd(true);
    EXPECT_EQ(Event(1)->number, 1);  // the win inside the stage only
    // Starting the stage again counts from 0; a completed event stays completed.
    m.ActivationEventByStage(1002);
    EXPECT_EQ(Event(20)->number, 0);
    EXPECT_EQ(Event(1)->number, 0);
    EXPECT_TRUE(Event(1)->is_activation);
    EXPECT_TRUE(Event(21)->is_complete);
    EXPECT_EQ(Event(21)->number, 0);
    // Event 3 sent one of these; letters with equal ids stand side by side instead of merging.
    EXPECT_EQ(Letters(), (std::vector<int>{1, 1}));
}

TEST(EventDataManage, TheDailyRenewalKeepsOverallEventsAndZeroesAllButTheAllDaysTime) {
    World w;
    w.Launch();
    auto& m = World::Events();
    m.ActivationEventByStage(1002);
    // 120 of the 180 needed leaves event 2 open, so its count can be followed across the renewal.
    m.CompleteEvent(EventStrType::ALL_DAY_TIME, 120);
    m.CompleteEvent(EventStrType::ONE_DAY_TIME, 60);
    m.CompleteEvent(EventStrType::ONE_DAY_PLAY_TIME, 2);  // completes 5: one letter
    World::ReportStageEnd(true);
    // Without this save the next launch would not see the counts reported above.
    m.SaveEventData();

    w.clock->Advance(6 * 3600);  // the same day
    w.Launch();
    EXPECT_EQ(Event(2)->number, 120);
    EXPECT_EQ(Event(3)->number, 60);
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3, 4, 5, 6, 20, 21}));

    // Together with the 6 hours before, this is 18 hours after the start. The test relies on a
    // starting time from which 6 hours stay within the day and 18 do not.
    w.clock->Advance(12 * 3600);  // the next day
    w.Launch();
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Event(2)->number, 120);
    EXPECT_EQ(Event(3)->number, 0);
    EXPECT_EQ(Event(1)->number, 0);
    EXPECT_TRUE(Event(5)->is_complete);  // stays completed
    // The renewal clears this tally but not is_complete, so event 5 does not open again.
    EXPECT_EQ(Event(5)->quantity_completed, 0);
    // The test does not save after the renewal; the launch itself wrote the shortened list.
    EXPECT_EQ(w.SaveJson(kSave).size(), 6u);
}

TEST(EventDataManage, ACompletedEventSendsOneLetterThatPaysOnce) {
    World w;
    w.Launch();
    int64_t gold = World::Profile().GetGoldNumber(), diamonds = World::Profile().GetDiamondNumber();
    World::Events().CompleteEvent(EventStrType::ONE_DAY_TIME, 120);
    // The first 120 completed event 3, so this one must not produce a second letter.
    World::Events().CompleteEvent(EventStrType::ONE_DAY_TIME, 120);
    ASSERT_EQ(Letters(), (std::vector<int>{1}));
    EXPECT_EQ(w.SaveJson("MailDataManage.json").size(), 1u);
    // The mail file was already written by the completion, but the events need their own save
    // before the restart.
    World::Events().SaveEventData();

    w.Launch();  // the letter and the completed event survive a restart
    ASSERT_EQ(Letters(), (std::vector<int>{1}));
    EXPECT_TRUE(Event(3)->is_complete);
    // The id is copied out because the letter is used again by id after it has been received.
    int64_t once = World::Mail()._save_data[0]._once_id;
    World::Mail().ReceiveMail(once);
    EXPECT_EQ(World::Profile().GetGoldNumber(), gold + 1000);
    EXPECT_EQ(World::Profile().GetDiamondNumber(), diamonds + 10);
    World::Mail().ReceiveMail(once);
    EXPECT_EQ(World::Profile().GetGoldNumber(), gold + 1000);
    w.Launch();
    EXPECT_TRUE(Letters().empty());
    EXPECT_EQ(World::Profile().GetGoldNumber(), gold + 1000);
    // The completed state came back from the file; had it been lost, this 120 would earn the
    // reward a second time.
    World::Events().CompleteEvent(EventStrType::ONE_DAY_TIME, 120);
    EXPECT_TRUE(Letters().empty());
}

TEST(EventDataManage, ARestartRestoresTheListExactlyAndWritesNothing) {
    World w;
    w.Launch();
    auto& m = World::Events();
    m.ActivationEventByStage(1002);
    m.CompleteEvent(EventStrType::ALL_DAY_TIME, 60);
    World::ReportStageEnd(false);
    // Closing the stage before saving puts inactive entries with counts into the file, so the
    // comparison covers more than a fresh list.
    m.CloseEventByStage(1002);
    m.SaveEventData();
    Json before = m.ToSaveJson();
    w.Launch();
    EXPECT_EQ(World::Events().ToSaveJson(), before);
    // The save above is not counted, so this covers writes since the last launch: loading on the
    // same day must not rewrite the file.
    EXPECT_EQ(World::Writes(kSave), 0);
}

TEST(EventDataManage, AStageOrEventTheTablesLackFailsInTheLookup) {
    World w;
    w.Launch();
    EXPECT_THROW(World::Events().ActivationEventByStage(4242), std::out_of_range);
    EXPECT_THROW(World::Events().AddEvent(4242), std::out_of_range);
    // Both calls throw, but only one of them logs this key.
    EXPECT_EQ(World::CountLog("EventStruct4242"), 1);
}

}  // namespace
