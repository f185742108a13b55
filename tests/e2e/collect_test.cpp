// `squad play` collects between battles as a player would: signs in for the day, claims the
// completed tasks and achievements and empties the mail box; the saves show each claim and the
// profile's currencies are the sums of what the transcript says was earned.
#include <regex>
#include <set>

#include "support/squad_run.h"
#include "support/transcript_ledger.h"

using engine::json::Json;
using testing_support::Count;

namespace {

using Collect = testing_support::SquadRun;

constexpr const char* kDay1 = "--clock \"2026/12/30 09:00:00\"";

bool Signed(const Json& save, int day) {
    return save.at("_signedList").at(std::to_string(day)).get<bool>();
}

}  // namespace

TEST_F(Collect, AfterThreeBattlesEveryClaimIsTakenAndTheDaySigned) {
    Outcome r = Squad(std::string("--battles 3 --seed 7 ") + kDay1);
    EXPECT_GE(Count(r.out, "claimed task "), 3) << r.out;
    EXPECT_GE(Count(r.out, "claimed achievement "), 3) << r.out;
    EXPECT_GE(Count(r.out, "claimed letter "), 3) << r.out;
    EXPECT_EQ(Count(r.out, "signed in day 1: "), 1) << r.out;

    // Claimed tasks are marked received; a claimed task with a follow-up brought it in.
    const Json tasks = Save("TaskDataManage.json");
    std::set<int> ids;
    int received = 0;
    for (const Json& t : tasks) {
        ids.insert(t.at("id").get<int>());
        received += t.at("is_receive").get<bool>();
        if (t.at("is_complete").get<bool>()) {
            EXPECT_TRUE(t.at("is_receive").get<bool>()) << t.dump();
        }
    }
    EXPECT_EQ(received, Count(r.out, "claimed task ")) << tasks.dump();
    const std::regex followUp(R"(claimed task 10([1-4]):)");
    for (std::sregex_iterator it(r.out.begin(), r.out.end(), followUp), end; it != end; ++it)
        EXPECT_TRUE(ids.count(110 + std::stoi((*it)[1]))) << (*it)[0] << " " << tasks.dump();

    // Claimed achievements moved on a level and kept their count; none waits unclaimed.
    for (const Json& a : Save("AchievementDataManage.json")) {
        const std::string id = std::to_string(a.at("Type").get<int>() * 1000 + 1);
        if (r.Has("claimed achievement " + id + ":")) {
            EXPECT_GE(a.at("Level").get<int>(), 2) << a.dump();
            EXPECT_GT(a.at("Number").get<int>(), 0) << a.dump();
        }
        EXPECT_FALSE(a.at("Is_Complete").get<bool>() && !a.at("Is_Receive").get<bool>())
            << a.dump();
    }
    EXPECT_TRUE(Save("MailDataManage.json").empty()) << Save("MailDataManage.json").dump();

    const Json profile = Save("PlayerDataManage.json");
    // What came in less what the squad's growth and the shop spent.
    const testing_support::Ledger ledger = testing_support::LedgerOf(r.out);
    EXPECT_EQ(profile.at("Gold").get<long long>(), ledger.gold) << r.out;
    EXPECT_EQ(profile.at("Diamonds").get<long long>(), ledger.diamonds) << r.out;

    const Json day1 = Save("SevenDaySigned.json");
    EXPECT_TRUE(Signed(day1, 1));
    EXPECT_FALSE(Signed(day1, 2));

    // The same day once more: nothing to sign.
    Outcome again = Squad("--battles 0 --clock \"2026/12/30 18:00:00\"");
    EXPECT_EQ(Count(again.out, "signed in day"), 0) << again.out;
    EXPECT_FALSE(Signed(Save("SevenDaySigned.json"), 2));

    // A day on: day 2 is signed.
    Outcome next = Squad("--battles 0 --clock \"2026/12/31 09:00:00\"");
    EXPECT_EQ(Count(next.out, "signed in day 2: "), 1) << next.out;
    const Json day2 = Save("SevenDaySigned.json");
    EXPECT_TRUE(Signed(day2, 1));
    EXPECT_TRUE(Signed(day2, 2));
    EXPECT_EQ(day2.at("_startDay"), day1.at("_startDay"));
}
