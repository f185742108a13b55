// The stage map's selection when the lobby starts: the remembered stage, or the newest one.
#include "lobby/ui_level_control.h"

#include <gtest/gtest.h>

#include "support/lobby_world.h"

namespace {

using namespace testing_support;

struct RestoreCase {
    const char* what;
    int remembered;
    int type;
    int expected;
};

TEST(UILevelControl, SelectionRestoresTheRememberedStageOrFallsBackToTheNewest) {
    for (const RestoreCase& c :
         {RestoreCase{"kept", 1002, 0, 1002}, RestoreCase{"nothing remembered", 0, 0, 1004},
          RestoreCase{"no longer in the table", 1999, 0, 1004},
          RestoreCase{"beyond the newest", 1005, 0, 1004}}) {
        SCOPED_TRACE(c.what);
        LobbyWorld w;
        w.Profile(1004, 2);
        w.OpenLobby(c.remembered, c.type);
        EXPECT_EQ(Map().now_LevelID, 1004);
        EXPECT_EQ(Map().Select_LevelID, c.expected);
        EXPECT_EQ(Map().Select_SpecialType, 0);
        // The fight button then starts a stage that exists.
        Menu().BeginGame();
        EXPECT_EQ(Stage()._stage_now_id, c.expected);
        w.StepSeconds(3);
        EXPECT_EQ(w.TotalLoads(), 1);
    }
}

}  // namespace
