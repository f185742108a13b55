// Rewarded videos that fail: the autopilot closes the failure message, does not ask the same
// button for its video again on that screen, and plays every battle asked for all the same.
#include <cstdlib>

#include "support/squad_run.h"

using testing_support::Count;

namespace {
using VideoFailures = testing_support::SquadRun;
}  // namespace

TEST_F(VideoFailures, ThreeBattlesArePlayedWithEveryVideoFailing) {
    ProfileAt(1002);
    // Verbose: the SDK's analytics events are counted too.
    Outcome r = Squad("--battles 3 --video-failures 1 --verbose");
    EXPECT_TRUE(r.Has("summary: 3 battles")) << r.out;
    // Each battle offers two videos, the attribute bonus's and the better reward, and each stay
    // in the lobby (the first and one after each battle) the day's video prop, which stays
    // untaken, and the wheel's free spin, which stays unspun; each is asked for once, fails, and
    // its message is closed.
    EXPECT_EQ(Count(r.out, "tap the bigger bonus on the attribute bonus"), 3) << r.out;
    EXPECT_EQ(Count(r.out, "the video for the bigger bonus on the attribute bonus failed"), 3)
        << r.out;
    EXPECT_EQ(Count(r.out, "tap the better reward"), 3) << r.out;
    EXPECT_EQ(Count(r.out, "tap the daily video prop on the prop panel"), 4) << r.out;
    EXPECT_EQ(Count(r.out, "tap spin the wheel for free"), 4) << r.out;
    EXPECT_EQ(Count(r.out, "screen video failure"), 6 + 4 + 4) << r.out;
    EXPECT_EQ(Count(r.out, "the video for the better reward failed"), 3) << r.out;
    EXPECT_EQ(Count(r.out, "tap close on the video failure"), 6 + 4 + 4) << r.out;
    EXPECT_EQ(Count(r.out, "\"ShowAdFail\""), 6 + 4 + 4) << r.out;
    EXPECT_EQ(Save("PlayerDataManage.json").at("ad_prop_time"), 1);
    EXPECT_EQ(Save("RouletteDataSave.json").at("_free_numer"), 3);
    // The free bonus was confirmed instead, and nothing was doubled.
    EXPECT_EQ(Count(r.out, "tap confirm on the attribute bonus"), 3) << r.out;
    EXPECT_FALSE(r.Has("better reward taken")) << r.out;
    EXPECT_EQ(Save("PlayerDataManage.json").at("stage_id"), 1002 + Count(r.out, "victory on"));

    // A share fails only some: with every second video failing, half the asks fail.
    ProfileAt(1002);
    r = Squad("--battles 2 --video-failures 0.5 --verbose");
    const int failed = Count(r.out, "screen video failure");
    EXPECT_GE(failed, 2) << r.out;
    EXPECT_LE(std::abs(failed - Count(r.out, "\"event\":\"VideoAdSuc\"")), 1) << r.out;
    EXPECT_EQ(Count(r.out, "tap close on the video failure"), failed) << r.out;
}
