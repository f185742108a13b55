// `squad play` on a prepared profile does what a player does in the lobby now and then: presses
// the back key and stays at the exit dialog, goes through the settings (language, rating,
// privacy), makes up missed sign-in days by video and with diamonds, claims a letter by video,
// pays for a spin of the wheel and opens the player level panel from its button. The summary
// lists each of them as used, and the saves show what they changed; a day later, on the cycle's
// fourth day, the sign-in is left alone.
#include <set>

#include "engine/time/clock.h"
#include "support/squad_run.h"
#include "support/transcript_ledger.h"

using engine::json::Json;
using testing_support::Count;

namespace {

class LobbyActions : public testing_support::SquadRun {
  protected:
    static constexpr int64_t kDiamonds = 1000;
    static constexpr int64_t kGold = 5000;

    static int DayNumber(const engine::DateTime& local) {
        return static_cast<int>(local.UnixMilliseconds() / 86400000);
    }

    // A profile past the guide at stage 1006, rich in diamonds, whose day has had its daily
    // reset (the wheel keeps its spent free spins); a sign-in cycle begun two days ago with no
    // day signed; a letter claimed by video and a free one; the free spins used up.
    void Prepare() const {
        WriteSave("PlayerDataManage.json", Json{{"Level", 4},
                                                {"stage_id", 1006},
                                                {"stage_level", 5},
                                                {"guideSetp", 2},
                                                {"Gold", kGold},
                                                {"Diamonds", kDiamonds},
                                                {"signInDay", DayNumber(kToday)}});
        // Each day's reward is one its record of the sign-in table can draw.
        const int drawn[8][3] = {{1, 1, 30}, {1, 6, 30}, {2, 1, 50}, {1, 5, 40},
                                 {2, 1, 40}, {2, 4, 25}, {3, 1, 50}, {3, 1, 40}};
        Json rewards = Json::array(), signedList = Json::object();
        for (int d = 0; d < 8; ++d) {
            rewards.push_back(
                Json{{"level", drawn[d][0]}, {"type", drawn[d][1]}, {"weight", drawn[d][2]}});
            signedList[std::to_string(d + 1)] = false;
        }
        WriteSave("SevenDaySigned.json", Json{{"_startDay", kToday.AddDays(-2).ToString()},
                                              {"_sevendayRewardList", rewards},
                                              {"_signedList", signedList},
                                              {"goldNumber", 0},
                                              {"signedTime", 0}});
        WriteSave("MailDataManage.json",
                  Json::array({Json{{"_once_id", 1}, {"_id", 2}, {"is_receive", false}},
                               Json{{"_once_id", 2}, {"_id", 1}, {"is_receive", false}}}));
        WriteSave("RouletteDataSave.json",
                  Json{{"turntabledata", Json::array()},
                       {"_free_numer", 0},
                       {"_next_time", kToday.Date().AddDays(1).ToString("yyyy-MM-ddTHH:mm:ss")},
                       {"_last_type", 0},
                       {"_last_value", 0}});
        GiftsTaken();
    }

    static std::string Clock(const engine::DateTime& at) {
        return "--clock '" + at.ToString() + "'";
    }

    static inline const engine::DateTime kToday = engine::DateTime::FromParts(2027, 1, 7, 10);
};

bool Signed(const Json& save, int day) {
    return save.at("_signedList").at(std::to_string(day)).get<bool>();
}

}  // namespace

TEST_F(LobbyActions, EachIsUsedAndItsSavesAreRight) {
    Prepare();
    const Outcome r = Squad("--battles 0 --seed 7 " + Clock(kToday));
    const std::set<std::string> used = r.UsedActions();
    for (const char* action :
         {"main menu: press the back key", "exit dialog: stay in the game",
          "settings screen: change the language", "settings screen: change the language back",
          "settings screen: rate the game", "settings screen: open the privacy page",
          "sign-in window: make up a missed day by video",
          "sign-in window: make up a missed day with diamonds", "sign-in window: sign in",
          "mail box: claim a letter by video", "mail box: claim a free letter",
          "lucky wheel: spin for diamonds", "main menu: open the player level panel",
          "player level panel: close the panel"})
        EXPECT_TRUE(used.count(action)) << action << "\n" << r.out;

    // The exit dialog was left by staying, and nothing on the screens changed with the language.
    EXPECT_TRUE(r.Has("stayed in the game: the exit dialog closed, game time runs again")) << r.out;
    EXPECT_EQ(Count(r.out, "changed the language"), 2) << r.out;
    EXPECT_TRUE(r.Has("the rating button opens the game's store page ")) << r.out;
    EXPECT_TRUE(r.Has("the privacy button asks the publisher SDK to show its privacy page"))
        << r.out;

    // Yesterday (day 2) made up by video, the day before (day 1) for 20 diamonds, today signed;
    // one make-up was paid with diamonds.
    EXPECT_TRUE(r.Has("made up day 2 by video: 1 time acceleration")) << r.out;
    EXPECT_TRUE(r.Has("made up day 1 for 20 diamonds: ")) << r.out;
    EXPECT_TRUE(r.Has("signed in day 3: ")) << r.out;
    const Json days = Save("SevenDaySigned.json");
    for (int day = 1; day <= 3; ++day) EXPECT_TRUE(Signed(days, day)) << day << days.dump();
    for (int day = 4; day <= 8; ++day) EXPECT_FALSE(Signed(days, day)) << day << days.dump();
    EXPECT_EQ(days.at("signedTime"), 1) << days.dump();

    // Both letters claimed and gone.
    EXPECT_TRUE(r.Has("claimed letter 2 by video: 100 diamonds")) << r.out;
    EXPECT_TRUE(Save("MailDataManage.json").empty()) << Save("MailDataManage.json").dump();

    // One paid spin: its slot is won, its 20 diamonds paid, no free spin came back.
    EXPECT_EQ(Count(r.out, "paid 20 diamonds for a spin of the wheel"), 1) << r.out;
    const Json wheel = Save("RouletteDataSave.json");
    EXPECT_EQ(wheel.at("_free_numer"), 0);
    int won = 0;
    for (const Json& slot : wheel.at("turntabledata")) won += slot.at("weight") == 0;
    EXPECT_EQ(won, 1) << wheel.dump();

    // The balance is what was prepared plus what the transcript says came in and went out:
    // the make-up's and the spin's diamonds among them.
    const testing_support::Ledger ledger = testing_support::LedgerOf(r.out);
    const Json profile = Save("PlayerDataManage.json");
    EXPECT_EQ(profile.at("Diamonds").get<long long>(), kDiamonds + ledger.diamonds) << r.out;
    EXPECT_EQ(profile.at("Gold").get<long long>(), kGold + ledger.gold) << r.out;
    // The settings end as they began.
    EXPECT_EQ(profile.at("lauge"), 1);
    EXPECT_EQ(profile.at("is_Music"), 1);

    // The next day is the cycle's fourth: its sign-in is left alone, as a person now and then
    // forgets it.
    const Outcome next = Squad("--battles 0 --seed 7 " + Clock(kToday.AddDays(1)));
    EXPECT_EQ(Count(next.out, "leaves the sign-in of day 4 for today"), 1) << next.out;
    EXPECT_FALSE(next.Has("tap the sign-in button")) << next.out;
    EXPECT_FALSE(Signed(Save("SevenDaySigned.json"), 4));
}

// With every video failing, the day made up by video and the letter claimed by video stay for
// later; the make-up with diamonds and the paid spin go through, and the run ends cleanly.
TEST_F(LobbyActions, AFailedVideoLeavesItsDayAndItsLetterForLater) {
    Prepare();
    const Outcome r = Squad("--battles 0 --seed 7 --video-failures 1 " + Clock(kToday));
    EXPECT_TRUE(r.Has("the video for make up day 2 by video failed")) << r.out;
    EXPECT_EQ(Count(r.out, "day 2 was not made up"), 1) << r.out;
    EXPECT_TRUE(r.Has("made up day 1 for 20 diamonds: ")) << r.out;
    EXPECT_EQ(Count(r.out, "paid 20 diamonds for a spin of the wheel"), 1) << r.out;
    const Json days = Save("SevenDaySigned.json");
    EXPECT_TRUE(Signed(days, 1));
    EXPECT_FALSE(Signed(days, 2));
    EXPECT_TRUE(Signed(days, 3));
    const Json mail = Save("MailDataManage.json");
    ASSERT_EQ(mail.size(), 1u) << mail.dump();
    EXPECT_EQ(mail[0].at("_id"), 2);
}

// A week of daily play from a fresh profile, one launch a day: the fourth and fifth days' sign-in
// is left, and on the sixth day both are made up, the fifth by video, the fourth for diamonds,
// before the day itself is signed; the seventh day completes the week.
TEST_F(LobbyActions, AWeekOfDailyPlayLeavesTwoDaysAndMakesThemUp) {
    const engine::DateTime start = engine::DateTime::FromParts(2027, 2, 1, 9);
    std::string week;
    for (int day = 0; day < 7; ++day) {
        const Outcome r = Squad("--battles 0 --seed 7 " + Clock(start.AddDays(day)));
        week += r.out;
        const Json days = Save("SevenDaySigned.json");
        // Signed by now: every day so far, the fourth and fifth only from the sixth day on.
        for (int key = 1; key <= 7; ++key) {
            const bool left = (key == 4 || key == 5) && day < 5;
            EXPECT_EQ(Signed(days, key), key <= day + 1 && !left)
                << "day " << day + 1 << ", card " << key << " " << days.dump();
        }
    }
    EXPECT_EQ(Count(week, "leaves the sign-in of day 4 for today"), 1) << week;
    EXPECT_EQ(Count(week, "leaves the sign-in of day 5 for today"), 1) << week;
    EXPECT_EQ(Count(week, "made up day 5 by video: "), 1) << week;
    EXPECT_EQ(Count(week, "made up day 4 for 20 diamonds: "), 1) << week;
    EXPECT_EQ(Save("SevenDaySigned.json").at("signedTime"), 1);
    EXPECT_EQ(Count(week, "took the full-attendance reward: "), 1) << week;
    EXPECT_TRUE(Signed(Save("SevenDaySigned.json"), 8));
}
