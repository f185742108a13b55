// The main menu: currency labels, the fight button's hand-over of the selection to the stage
// run and the battle map it loads, and a fight press while a load is under way.
#include "lobby/main_ui_manager.h"

#include <gtest/gtest.h>

#include "data/player_data_manage.h"
#include "engine/ui/ui.h"
#include "lobby_world.h"
#include "services/ui_data_manger.h"

namespace {

using namespace lobby_test;

TEST(MainUIManager, CurrencyLabelsFollowTheProfile) {
    LobbyWorld w;
    w.Profile(1003, 2);
    w.OpenLobby();
    auto& p = *PlayerDataManage::_instance;
    EXPECT_EQ(Menu().coin_text->GetText(),
              UIDataManger::UnitConversion(static_cast<float>(p.GetGoldNumber())));
    p.ChangeGoldNumber(1234, false);
    Menu().UpDataCoinUI();
    EXPECT_EQ(Menu().coin_text->GetText(),
              UIDataManger::UnitConversion(static_cast<float>(p.GetGoldNumber())));
    EXPECT_EQ(Menu().diamonds_text->GetText(),
              UIDataManger::UnitConversion(static_cast<float>(p.GetDiamondNumber())));
}

struct FightCase {
    int selected;
    int type;
    const char* scene;
};

TEST(MainUIManager, FightButtonHandsTheSelectionToTheStageRunAndLoadsItsMap) {
    for (const FightCase& c :
         {FightCase{1003, 0, "Fight_Level_001"}, FightCase{1002, 0, "Fight_Level_002"},
          FightCase{1004, 0, "Fight_Level_002"}}) {
        SCOPED_TRACE(c.selected);
        LobbyWorld w;
        w.Profile(1005, 2);
        w.OpenLobby(c.selected, c.type);
        ASSERT_EQ(Map().Select_LevelID, c.selected);
        ASSERT_TRUE(engine::UI::ClickWidget("Canvas/MainPlane/BeginButton"));
        EXPECT_EQ(Stage()._stage_now_id, c.selected);
        EXPECT_EQ(Stage()._stage_type, c.type);
        EXPECT_EQ(LobbyCalls::NowLevelID(), c.selected);
        w.StepSeconds(3);
        EXPECT_EQ(w.loads[c.scene], 1);
        EXPECT_EQ(w.TotalLoads(), 1);
    }
}

TEST(MainUIManager, ASecondFightPressWhileLoadingStartsNothing) {
    LobbyWorld w;
    w.Profile(1005, 2);
    w.OpenLobby(1003, 0);
    Menu().BeginGame();
    Map().Select_LevelID = 1002;  // a later tap must not change the stage already handed over
    Menu().BeginGame();
    EXPECT_EQ(Stage()._stage_now_id, 1003);
    w.StepSeconds(3);
    EXPECT_EQ(w.TotalLoads(), 1);
    EXPECT_EQ(w.loads["Fight_Level_001"], 1);
}

TEST(MainUIManager, StageTipShowsTheSelectedStagesTexts) {
    LobbyWorld w;
    w.Profile(1005, 2);
    w.OpenLobby(1002, 0);
    Menu().PlayLevelTips(1002);
    auto* title = Menu().level_tip->GetTransform()->Find("说明文本1");
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->GetGameObject()->GetComponent<engine::Text>()->GetText().empty());
}

}  // namespace
