// `squad play` on a prepared profile does, within three battles, every action a player has on the
// battle's screens, the shop, the chest panel, the prop panel and the role details, and the
// summary lists each as used; the saves show what the actions changed: each prop bought for its
// price and the props used, the chest opened for diamonds, the role advanced.
#include <algorithm>
#include <regex>
#include <set>

#include "engine/time/clock.h"
#include "support/squad_run.h"
#include "support/transcript_ledger.h"

using engine::json::Json;
using testing_support::Count;

namespace {

constexpr const char* kClock = "2027/01/05 10:00:00";
constexpr int kDiamonds = 500;
constexpr int64_t kGold = 600000;
// Epic chests held with their timers running (once-ids 11 to 14), hours from ready.
constexpr int kFirstEpic = 11, kEpics = 4;

class BattleAndShopActions : public testing_support::SquadRun {
  protected:
    // A profile past the guide at stage 1014 (whose crowds call for every battle prop), already
    // signed in for the day (no daily reset: one free acceleration of the day is taken, the video
    // prop not yet), with gold and diamonds and no prop held; a rifleman at level 49 whose
    // fragments pay the level and the advance after it; a free chest and four Epic chests running.
    void Prepare() const {
        const auto day = engine::DateTime::Parse(kClock)->UnixMilliseconds() / 86400000;
        Json props = Json::array();
        for (const auto& [type, n] : {std::pair{1, 0}, {2, 0}, {3, 0}, {4, 0}})
            props.push_back({{"_type", type}, {"_number", n}});
        WriteSave("PlayerDataManage.json", Json{{"Level", 5},
                                                {"stage_id", 1014},
                                                {"stage_level", 13},
                                                {"guideSetp", 2},
                                                {"Gold", kGold},
                                                {"Diamonds", kDiamonds},
                                                {"signInDay", day},
                                                {"ad_prop_time", 1},
                                                {"_accelerate_number", 1},
                                                {"_propdata", props}});
        WriteSave("RolesDataManage.json",
                  Json{{"RIFLEMAN", Role(1, 49, 7 + 30)}, {"SGMAN", Role(2, 20, 10)}});
        Json chests = Json::array({Chest(1, 1001, "2027/01/05 09:00:00", false)});
        for (int i = 0; i < kEpics; ++i)
            chests.push_back(Chest(kFirstEpic + i, 1004, "2027/01/05 12:50:00", true));
        WriteSave("ChestDataManage.json", chests);
        GiftsTaken();
    }
    static Json Role(int type, int level, int pieces) {
        return Json{{"type", type},
                    {"level", level},
                    {"MaxLevel", 50},
                    {"piece_number", pieces},
                    {"is_advanced", 0}};
    }
    static Json Chest(int64_t id, int chest, const char* ready, bool running) {
        return Json{{"once_id", id},
                    {"_chest_id", chest},
                    {"_chest_start_time", ready},
                    {"_is_open_time", running}};
    }
    int64_t Props(int type) const {
        const Json profile = Save("PlayerDataManage.json");
        for (const Json& p : profile.at("_propdata"))
            if (p.at("_type") == type) return p.at("_number");
        return 0;
    }
};

}  // namespace

TEST_F(BattleAndShopActions, EveryActionIsUsedAndTheSavesShowWhatItChanged) {
    Prepare();
    // A quarter of the videos fail, so that a failure's message is met and closed.
    const Outcome r =
        Squad(std::string("--battles 3 --video-failures 0.25 --clock '") + kClock + "'");

    const std::set<std::string> used = r.UsedActions();
    for (const char* action : {
             "battle screen: pause the battle",
             "pause window: go on with the battle",
             "battle screen: use a bomb",
             "battle screen: use a slow-down",
             "battle screen: fire the signal gun",
             "attribute bonus: watch a video for the bigger bonus",
             "attribute bonus: confirm the bonus",
             "result screen: watch a video for the better reward",
             "result screen: go back to the lobby",
             "video failure message: close the message",
             "shop: claim the free diamonds",
             "shop: buy a chest",
             "shop: buy a bomb",
             "shop: buy a slow-down",
             "shop: buy a time acceleration",
             "shop: buy a signal gun",
             "chest panel: open a chest",
             "chest panel: take the free acceleration",
             "chest panel: open a chest with diamonds",
             "chest panel: watch a video for an acceleration",
             "chest panel: use an acceleration prop",
             "chest opening: turn the next card",
             "chest opening: close the opening",
             "prop panel: watch a video for the daily prop",
             "role details: level up the role",
             "role details: advance the role",
         })
        EXPECT_TRUE(used.count(action)) << action << "\n" << r.out;

    // The pause: the window opened with game time stopped, and the battle went on.
    EXPECT_TRUE(r.Has("tap pause on the battle screen\n")) << r.out;
    EXPECT_TRUE(r.Has("screen pause window\n")) << r.out;
    EXPECT_EQ(Count(r.out, "the battle is paused\n"), 1) << r.out;
    EXPECT_EQ(Count(r.out, "tap continue on the pause window\n"), 1) << r.out;
    EXPECT_EQ(Count(r.out, "the battle goes on\n"), 1) << r.out;

    // Each prop kind bought once none of it was held, one a stay, for its price.
    const std::regex purchase(
        R"(tap buy 1 (bomb|slow-down|time acceleration|signal gun) for (\d+) diamonds)");
    std::vector<std::string> kinds;
    for (std::sregex_iterator it(r.out.begin(), r.out.end(), purchase), end; it != end; ++it) {
        kinds.push_back((*it)[1]);
        EXPECT_EQ(std::stoi((*it)[2]), (*it)[1] == "time acceleration" ? 28 : 20) << it->str();
    }
    const auto bought = [&](const std::string& kind) {
        return std::count(kinds.begin(), kinds.end(), kind);
    };
    for (const char* kind : {"bomb", "slow-down", "time acceleration", "signal gun"})
        EXPECT_GE(bought(kind), 1) << kind << "\n" << r.out;
    // What the props held are now: the stock, with those bought and given, less those used in
    // battle and on the chests.
    const testing_support::Ledger ledger = testing_support::LedgerOf(r.out);
    const auto given = [&](const std::string& kind) {
        const auto at = ledger.props.find(kind);
        return at == ledger.props.end() ? 0LL : at->second;
    };
    EXPECT_EQ(Props(1), bought("bomb") + given("bomb") - Count(r.out, "tap the bomb prop\n"))
        << r.out;
    EXPECT_EQ(Props(2),
              bought("slow-down") + given("slow-down") - Count(r.out, "tap the slow-down prop\n"))
        << r.out;
    EXPECT_EQ(Props(4), bought("signal gun") + given("signal gun") -
                            Count(r.out, "tap the signal gun prop\n"))
        << r.out;
    EXPECT_EQ(Props(3), bought("time acceleration") + given("time acceleration") +
                            Count(r.out, "tap take the free acceleration on the chest tab\n") +
                            Count(r.out, "the video gave 1 time acceleration\n") -
                            Count(r.out, "tap use an acceleration prop on "))
        << r.out;
    // The acceleration for a video comes once the free one's cool-down is over; one that failed
    // gave nothing.
    const int videos = Count(r.out, "tap the acceleration for a video on the chest tab\n");
    EXPECT_GE(videos, 1) << r.out;
    EXPECT_EQ(
        Count(r.out, "the video gave 1 time acceleration\n") +
            Count(r.out, "the video for the acceleration for a video on the chest tab failed"),
        videos)
        << r.out;
    EXPECT_EQ(Save("PlayerDataManage.json").at("_accelerate_number"),
              2 + Count(r.out, "the video gave 1 time acceleration\n"));

    // The Epic chests opened for diamonds are gone; their price, a diamond a minute left, is in
    // the balance with every other payment and grant the transcript tells.
    const std::regex opened(
        R"(tap open the Epic Chest now for (\d+) diamonds \(ready in (\d\d):(\d\d):(\d\d)\))");
    int epicsOpened = 0;
    for (std::sregex_iterator it(r.out.begin(), r.out.end(), opened), end; it != end; ++it) {
        ++epicsOpened;
        const int left =
            std::stoi((*it)[2]) * 3600 + std::stoi((*it)[3]) * 60 + std::stoi((*it)[4]);
        EXPECT_EQ(std::stoi((*it)[1]), left / 60 + 1) << it->str();
    }
    EXPECT_GE(epicsOpened, 1) << r.out;
    int epicsHeld = 0;
    for (const Json& c : Save("ChestDataManage.json"))
        if (c.at("once_id") >= kFirstEpic && c.at("once_id") < kFirstEpic + kEpics) ++epicsHeld;
    EXPECT_EQ(epicsHeld, kEpics - epicsOpened);
    const Json profile = Save("PlayerDataManage.json");
    EXPECT_EQ(profile.at("Diamonds").get<long long>(), kDiamonds + ledger.diamonds) << r.out;
    EXPECT_EQ(profile.at("Gold").get<long long>(), kGold + ledger.gold) << r.out;

    // The rifleman took its last level only with the fragments of the advance, and advanced.
    EXPECT_TRUE(r.Has("bought level 50 of Rifleman for 62000 gold, 0 diamonds, 7 fragments\n"))
        << r.out;
    EXPECT_TRUE(r.Has("advanced Rifleman for 430000 gold, 100 diamonds, 30 fragments\n")) << r.out;
    const Json roles = Save("RolesDataManage.json");
    EXPECT_EQ(roles.at("RIFLEMAN").at("is_advanced"), 1);
    EXPECT_GE(roles.at("RIFLEMAN").at("level").get<int>(), 1);
}

// A shotgunner at 49 whose fragments pay the level but not the advance after it is kept at 49,
// and while it waits the shop's diamonds go to chests, not to props.
TEST_F(BattleAndShopActions, ARoleShortOfItsAdvanceIsKeptAndTheDiamondsGoToChests) {
    Prepare();
    WriteSave("RolesDataManage.json", Json{{"SGMAN", Role(2, 49, 10)}});
    WriteSave("ChestDataManage.json", Json::array());  // no chest to bring its fragments
    const Outcome r = Squad(std::string("--battles 0 --clock '") + kClock + "'");
    EXPECT_TRUE(
        r.Has("keeps the Shotgunner at level 49 until its fragments pay the advance too "
              "(10 of 37)"))
        << r.out;
    EXPECT_TRUE(r.Has("tap buy 1 Common Chest for 30 diamonds")) << r.out;
    EXPECT_FALSE(std::regex_search(
        r.out, std::regex(R"(tap buy 1 (bomb|slow-down|time acceleration|signal gun) for)")))
        << r.out;
    const Json shotgunner = Save("RolesDataManage.json").at("SGMAN");
    if (shotgunner.at("piece_number").get<int>() < 37) {
        EXPECT_EQ(shotgunner.at("level"), 49);
    }
}
