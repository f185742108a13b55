// The novice guide: the first battle on stage 1001, the dialogue before it, the closing line in
// the lobby after the first win (also after a restart), and the battle's guide queries.
#include "lobby/naval_guide_manager.h"

#include <gtest/gtest.h>

#include "battle/neighbour_calls.h"
#include "data/player_data_manage.h"
#include "engine/ui/ui.h"
#include "lobby_world.h"

namespace {

using namespace lobby_test;

NavalGuideManager& Guide() {
    return *NavalGuideManager::_inctence;
}

bool Tap() {
    return static_cast<bool>(engine::UI::ClickWidget(Guide()._thisLayer->GetTransform()));
}

TEST(NavalGuideManager, ANewPlayerGoesStraightToStage1001OnItsMap) {
    LobbyWorld w;
    w.Profile(1001, 0);
    // A selection left over from elsewhere does not decide the guided battle.
    w.OpenLobby(1003, 1);
    w.StepSeconds(3);
    EXPECT_EQ(Stage()._stage_now_id, 1001);
    EXPECT_EQ(Stage()._stage_type, 0);
    EXPECT_EQ(w.loads["Fight_Level_001"], 1);
    EXPECT_EQ(w.TotalLoads(), 1);
}

TEST(NavalGuideManager, TheDialogueLeadsIntoTheBattleAndTheOverlayThenTakesNoTaps) {
    LobbyWorld w;
    w.Profile(1001, 0);
    w.OpenLobby();
    ASSERT_TRUE(NeighbourCalls::GuideGameInit(true));
    EXPECT_EQ(Guide().virtureSetp, 0);
    NeighbourCalls::StartGuide(2);
    w.Step();
    EXPECT_TRUE(Guide()._chiefObj->ActiveSelf());
    EXPECT_EQ(Guide().virtureSetp, 1);
    for (int line = 2; line <= 5; ++line) {
        ASSERT_TRUE(Tap()) << line;
        w.Step();
        EXPECT_EQ(Guide().virtureSetp, line);
    }
    EXPECT_TRUE(Guide()._jerryObj->ActiveSelf());
    ASSERT_TRUE(Tap());
    w.Step();
    EXPECT_EQ(Guide().virtureSetp, 6);
    EXPECT_FALSE(Guide()._thisLayer->ActiveSelf());
    EXPECT_TRUE(Guide()._8Obj->ActiveSelf());
    EXPECT_FALSE(Tap());
    EXPECT_EQ(PlayerDataManage::_instance->GetGuideSetp(), 0);
}

TEST(NavalGuideManager, AfterTheFirstWinTheLobbyShowsTheClosingLineEvenAfterARestart) {
    LobbyWorld w;
    w.Profile(1002, 1);  // the guide object is new: its sub-step starts at 0
    w.OpenLobby();
    EXPECT_EQ(w.TotalLoads(), 0);
    EXPECT_TRUE(Guide()._noHandObj->ActiveSelf());
    EXPECT_EQ(Guide().virtureSetp, 8);
    EXPECT_EQ(PlayerDataManage::_instance->GetGuideSetp(), 2);
    ASSERT_TRUE(Tap());
    w.Step();
    EXPECT_FALSE(Guide()._noHandObj->ActiveSelf());
    EXPECT_FALSE(Guide()._thisLayer->ActiveSelf());
    // Without the player level panel to open, the main screen stays for the player to go on.
    EXPECT_TRUE(Menu().MainPlane->ActiveSelf());
}

TEST(NavalGuideManager, AFinishedGuideAnswersNothingAndEmptyPagesDoNothing) {
    LobbyWorld w;
    w.Profile(1003, 2);
    w.OpenLobby();
    EXPECT_FALSE(Guide().Is_Guide());
    EXPECT_FALSE(NeighbourCalls::GuideGameInit(true));
    for (int page : {4, 6, 7, 2, 3}) NeighbourCalls::StartGuide(page);
    Guide().ChangeButtonListen();
    EXPECT_FALSE(Guide()._thisLayer->ActiveSelf());
    EXPECT_EQ(Guide().virtureSetp, 0);
    EXPECT_EQ(w.TotalLoads(), 0);
    EXPECT_TRUE(Menu().MainPlane->ActiveSelf());
}

TEST(NavalGuideManager, StepQueriesReadAndWriteTheProfile) {
    LobbyWorld w;
    w.Profile(1001, 0);
    w.OpenLobby();
    EXPECT_TRUE(Guide().BreakThrough());
    NeighbourCalls::SetGuidSetp(1);
    EXPECT_EQ(PlayerDataManage::_instance->GetGuideSetp(), 1);
    EXPECT_TRUE(Guide().LevelFinish());
    EXPECT_TRUE(NeighbourCalls::IsGuide());
    EXPECT_EQ(NeighbourCalls::GetGuidStep(), 1);
}

}  // namespace
