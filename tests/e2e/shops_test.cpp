// `squad play` spending between battles on prepared data folders: the chests held are opened
// and their cards tapped through, the free acceleration is taken and used, the shop's free
// diamonds are claimed (not again while the wait runs, again the next day), a chest and a prop
// are bought and the daily video prop is taken.
#include <regex>

#include "support/squad_run.h"
#include "support/transcript_ledger.h"

using engine::json::Json;
using testing_support::Count;

namespace {

class Shops : public testing_support::SquadRun {
  protected:
    // A profile past the guide at stage 1003 with diamonds, and three chests: a free one, a paid
    // one whose timer ran out, and a rare one with an hour to go.
    void Prepare(int diamonds) const {
        WriteSave("PlayerDataManage.json", Json{{"Level", 3},
                                                {"stage_id", 1003},
                                                {"stage_level", 2},
                                                {"guideSetp", 2},
                                                {"Diamonds", diamonds}});
        WriteSave("ChestDataManage.json",
                  Json::array({Chest(1, 1001, "2027/01/05 09:00:00", false),
                               Chest(2, 1002, "2027/01/05 09:30:00", true),
                               Chest(3, 1003, "2027/01/05 11:00:00", true)}));
        GiftsTaken();
    }
    static Json Chest(int64_t id, int chest, const char* ready, bool running) {
        return Json{{"once_id", id},
                    {"_chest_id", chest},
                    {"_chest_start_time", ready},
                    {"_is_open_time", running}};
    }
    int Fragments() const {
        if (!std::filesystem::exists(data_ / "RolesDataManage.json")) return 0;
        int n = 0;
        for (const Json& role : Save("RolesDataManage.json")) n += role.value("piece_number", 0);
        return n;
    }
    static int CardsShown(const std::string& out) {
        int n = 0;
        const std::regex closing(R"(tap to close the chest opening \((\d+) fragments?\))");
        for (std::sregex_iterator it(out.begin(), out.end(), closing), end; it != end; ++it)
            n += std::stoi((*it)[1]);
        return n;
    }
    // Fragments the squad's growth spent on level-ups and advances after the chests.
    static int FragmentsSpent(const std::string& out) {
        int n = 0;
        const std::regex bought(
            R"((?:bought level \d+ of|advanced) \w+ for \d+ gold, \d+ diamonds?, (\d+) fragments?)");
        for (std::sregex_iterator it(out.begin(), out.end(), bought), end; it != end; ++it)
            n += std::stoi((*it)[1]);
        return n;
    }
    // What the wheel's free spins of the day gave.
    static testing_support::Ledger WheelGave(const std::string& out) {
        std::string lines;
        const std::regex gave("the wheel gave [^\n]*");
        for (std::sregex_iterator it(out.begin(), out.end(), gave), end; it != end; ++it)
            lines += it->str() + "\n";
        return testing_support::LedgerOf(lines);
    }
    int64_t Props(int type) const {
        for (const Json& p : Save("PlayerDataManage.json").value("_propdata", Json::array()))
            if (p.at("_type") == type) return p.at("_number");
        return 0;
    }
};

TEST_F(Shops, ReadyChestsAreOpenedTheirCardsShownAndTheShopAndVideoPropSpent) {
    Prepare(100);
    const Outcome r = Squad("--battles 0 --clock '2027/01/05 10:00:00'");
    EXPECT_EQ(Count(r.out, "tap open the Common Chest on the chest tab"), 1) << r.out;
    EXPECT_EQ(Count(r.out, "tap open the Fine Chest on the chest tab"), 1) << r.out;
    // The chests opened are gone; the rare one is still held, half an hour nearer.
    const testing_support::Ledger wheel = WheelGave(r.out);
    const Json chests = Save("ChestDataManage.json");
    ASSERT_EQ(static_cast<long long>(chests.size()), 1 + wheel.chests) << chests.dump();
    EXPECT_EQ(chests[0].at("once_id"), 3);
    EXPECT_TRUE(r.Has("tap take the free acceleration on the chest tab")) << r.out;
    EXPECT_TRUE(r.Has("tap use an acceleration prop on the Rare Chest")) << r.out;
    EXPECT_EQ(chests[0].at("_chest_start_time"), "2027/01/05 10:30:00");
    // Every card tapped through is a fragment in the roles save (the two chests' and the one
    // bought in the shop), less what the squad's growth spent on them.
    EXPECT_EQ(Count(r.out, "tap to close the chest opening"), 3) << r.out;
    EXPECT_EQ(Fragments(), CardsShown(r.out) - FragmentsSpent(r.out)) << r.out;
    EXPECT_GT(Fragments(), 0);

    // The free diamonds (1), a chest of 30 and a prop of 20 from 100 diamonds, with what the
    // wheel's free spins gave.
    const testing_support::Ledger ledger = testing_support::LedgerOf(r.out);
    EXPECT_TRUE(r.Has("tap claim 1 free diamond in the shop")) << r.out;
    EXPECT_TRUE(r.Has("tap buy 1 Common Chest for 30 diamonds")) << r.out;
    EXPECT_TRUE(r.Has("tap buy 1 slow-down for 20 diamonds")) << r.out;
    EXPECT_TRUE(r.Has("tap the daily video prop on the prop panel")) << r.out;
    const Json profile = Save("PlayerDataManage.json");
    EXPECT_EQ(profile.at("Diamonds"), 100 + ledger.diamonds);
    EXPECT_EQ(ledger.diamonds - wheel.diamonds, 1 - 30 - 20);
    EXPECT_EQ(profile.at("ad_prop_time"), 0);
    int64_t props = 0;
    for (int type = 1; type <= 4; ++type) props += Props(type);
    // The slow-down bought and the acceleration taken and spent, beside what the transcript says
    // the video prop and the wheel gave.
    EXPECT_GE(Props(2), 1);
    EXPECT_EQ(Count(r.out, "the daily video prop gave 1 "), 1) << r.out;
    long long granted = 0;
    for (const auto& [name, n] : ledger.props) granted += n;
    EXPECT_EQ(props, 1 + granted) << r.out;
    EXPECT_EQ(Save("ShopDataManage.json").at("_receive_number"), 1);
}

TEST_F(Shops, TheFreeDiamondsWaitAcrossARelaunchAndComeBackTheNextDay) {
    Prepare(0);
    // The balance is what each run's transcript says it took in (the free diamonds, the wheel's
    // free spins, the sign-in) less what it spent.
    const Outcome r = Squad("--battles 0 --clock '2027/01/05 10:00:00'");
    const Json first = Save("ShopDataManage.json");
    EXPECT_EQ(first.at("_receive_number"), 1);
    const long long day1 = testing_support::LedgerOf(r.out).diamonds;
    EXPECT_EQ(Save("PlayerDataManage.json").at("Diamonds"), day1) << r.out;
    // The same day, while the wait after the first claim runs: nothing to claim.
    const Outcome same = Squad("--battles 0 --clock '2027/01/05 10:02:00'");
    EXPECT_FALSE(same.Has("free diamond")) << same.out;
    EXPECT_EQ(Save("ShopDataManage.json").at("_receive_number"), 1);
    EXPECT_EQ(Save("ShopDataManage.json").at("_all_receive_number"), 1);
    EXPECT_EQ(Save("PlayerDataManage.json").at("Diamonds"),
              day1 + testing_support::LedgerOf(same.out).diamonds);
    // The next day the count starts again and the first claim pays 1.
    const Outcome next = Squad("--battles 0 --clock '2027/01/06 09:00:00'");
    EXPECT_TRUE(next.Has("tap claim 1 free diamond in the shop")) << next.out;
    const Json after = Save("ShopDataManage.json");
    EXPECT_EQ(after.at("_receive_number"), 1);
    EXPECT_EQ(after.at("_all_receive_number"), 2);
    EXPECT_EQ(Save("PlayerDataManage.json").at("Diamonds"),
              day1 + testing_support::LedgerOf(same.out).diamonds +
                  testing_support::LedgerOf(next.out).diamonds);
}

}  // namespace
