// The autopilot in the lobby on its own: the errands it runs before the fight tap, and what it
// does when a fight tap starts no battle.
#include "app/autopilot.h"

#include <gtest/gtest.h>

#include "support/lobby_world.h"

namespace {

using testing_support::LobbyWorld;
using testing_support::Map;

struct Pilot {
    std::vector<std::string> lines;
    app::Autopilot pilot;
    explicit Pilot(int battles)
        : pilot(app::AutopilotOptions{battles, 0, false},
                [this](const std::string& l) { lines.push_back(l); }) {}
    int Said(const std::string& text) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), text));
    }
};

// Plays frames as the runner does until the autopilot is finished or the time is up.
void Play(LobbyWorld& w, Pilot& p, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !p.pilot.Finished(); ++i) {
        p.pilot.BeforeFrame();
        w.Step();
        p.pilot.AfterFrame();
    }
}

// The lobby of a profile past the guide at stage 1003, whose scene loads the pilot hears.
void OpenLobby(LobbyWorld& w, Pilot& p) {
    w.onLaunch = [&] {
        engine::SceneManager::SetSceneLoadedListener(
            [&](const std::string& scene) { p.pilot.SceneLoaded(scene); });
    };
    w.Profile(1003, 2);
    w.OpenLobby();
}

}  // namespace

TEST(Autopilot, LobbyErrandsRunInRankOrderWithFightLast) {
    EXPECT_EQ(
        app::ErrandNames(),
        (std::vector<std::string>{
            "follow the guide", "tap through the chest cards", "confirm the level-up pop-up",
            "close the player level panel", "confirm the reward pop-up", "sign in for the day",
            "take the gift packs", "open the chests", "claim tasks and achievements",
            "empty the mail box", "spin the free turns", "grow the squad", "spend in the shop",
            "take the daily video prop", "switch the music off and on", "play the challenge",
            "play the special stage", "choose the stage", "fight"}));
}

TEST(Autopilot, AFightTapCountsWhenItsBattleLoadsAndIsGivenUpWhenNoneDoes) {
    const struct {
        const char* what;
        int selected;  // the map's selection; 0 leaves the newest stage
        int loads, started;
        const char* gaveUp;
    } rows[] = {
        {"a stage that starts", 0, 1, 1, ""},
        {"a selection the stage table lacks", 4242, 0, 0,
         "no battle could start: 3 fight taps in a row loaded none"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        LobbyWorld w;
        Pilot p(1);
        OpenLobby(w, p);
        if (row.selected) Map().Select_LevelID = row.selected;
        Play(w, p, 120);
        EXPECT_EQ(w.TotalLoads(), row.loads);
        EXPECT_EQ(p.pilot.BattlesStarted(), row.started);
        EXPECT_EQ(p.pilot.GaveUp(), row.gaveUp);
        EXPECT_EQ(p.Said("tap fight on the main menu"), row.loads ? 1 : 3);
        EXPECT_EQ(p.Said("fight started no battle"), row.loads ? 0 : 3);
    }
}

// A button that does nothing when tapped (here the sign-in button, its handlers gone) is not
// tapped for ever: after a few taps that change nothing the autopilot gives up naming it.
TEST(Autopilot, AnErrandWhoseTapChangesNothingGivesUpNamingTheButton) {
    LobbyWorld w;
    Pilot p(1);
    OpenLobby(w, p);
    testing_support::Menu().sign_button->GetComponent<engine::Button>()->OnClick().Clear();
    Play(w, p, 60);
    EXPECT_TRUE(p.pilot.Finished());
    EXPECT_EQ(p.pilot.GaveUpEnd(), "a tap did nothing");
    EXPECT_EQ(p.pilot.GaveUp(),
              "the tap on the sign-in button did nothing: 4 taps in a row changed nothing on the "
              "screen or in the saves");
    EXPECT_EQ(p.Said("tap the sign-in button"), 4);
    EXPECT_EQ(w.TotalLoads(), 0);
}

// The summary ends with the catalogue's actions: those done with their counts, by screen, and
// those never done; an action the catalogue lacks is an error.
TEST(Autopilot, TheSummaryCountsTheActionsDoneAndNamesThoseNotUsed) {
    LobbyWorld w;
    Pilot p(0);
    OpenLobby(w, p);
    Play(w, p, 20);
    const std::vector<std::string> summary = p.pilot.Summary();
    auto line = [&](const std::string& start) {
        for (const std::string& l : summary)
            if (l.rfind(start, 0) == 0) return l;
        return std::string();
    };
    EXPECT_EQ(p.pilot.ActionsDone().at({"sign-in window", "sign in"}), 1);
    EXPECT_NE(line("screens and actions used:"), "");
    EXPECT_NE(line("  sign-in window: sign in (1)"), "");
    EXPECT_NE(line("not used: ").find("sign-in window: take the full-attendance reward"),
              std::string::npos);
    EXPECT_EQ(summary.back().rfind("not used: ", 0), 0u);

    p.pilot.Did("nowhere", "nothing");
    EXPECT_NE(w.AllErrors().find("\"nowhere: nothing\" is not in the catalogue of actions"),
              std::string::npos);
}
