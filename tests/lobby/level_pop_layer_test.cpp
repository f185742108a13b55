// The level-up pop-up in the lobby: shown once after a level rose, a new role or a bonus with
// its total in whole percent, and the guide moved on when it is confirmed.
#include "lobby/level_pop_layer.h"

#include <gtest/gtest.h>

#include "data/player_data_manage.h"
#include "data/read_text_config.h"
#include "engine/ui/ui.h"
#include "lobby_world.h"

namespace {

using namespace lobby_test;

LevelPopLayer& Pop() {
    return *LevelPopLayer::_instence;
}

void LevelledProfile(LobbyWorld& w, int level, bool upLevel, int guideStep = 2) {
    w.WriteSave("PlayerDataManage.json", Json{{"stage_id", 1003},
                                              {"stage_level", 2},
                                              {"guideSetp", guideStep},
                                              {"Level", level},
                                              {"is_upLevel", upLevel}}
                                             .dump());
}

TEST(LevelPopLayer, NothingShowsWithoutALevelUp) {
    LobbyWorld w;
    LevelledProfile(w, 3, false);
    w.OpenLobby();
    EXPECT_FALSE(Pop()._hideShowLayer->ActiveSelf());
}

TEST(LevelPopLayer, ANewRoleShowsItsPortraitAndNameOnceAndTheFlagIsSaved) {
    LobbyWorld w;
    LevelledProfile(w, 3, true);  // level 3 unlocks the grenadier
    w.OpenLobby();
    EXPECT_TRUE(Pop()._hideShowLayer->ActiveSelf());
    EXPECT_TRUE(Pop()._PlayerReward->ActiveSelf());
    EXPECT_FALSE(Pop()._NoPlayerReward->ActiveSelf());
    EXPECT_EQ(Pop()._levelText->GetText(), "3");
    EXPECT_EQ(LevelPopLayer::GetIconPath(DataStruct::RoleType::GRENADIER),
              "UI/HeadPortrait/兵种-3");
    EXPECT_EQ(Pop()._playerName->GetText(),
              ReadTextConfig::_instance->GetTextLanguage("角色名", "角色1004名称"));
    EXPECT_FALSE(w.SaveJson("PlayerDataManage.json").at("is_upLevel").get<bool>());
    ASSERT_TRUE(engine::UI::ClickWidget("Canvas/LevelPopLayer/HideShowLayer/ConfirmButton"));
    EXPECT_FALSE(Pop()._hideShowLayer->ActiveSelf());
    // A second lobby start shows nothing.
    w.OpenLobby();
    EXPECT_FALSE(Pop()._hideShowLayer->ActiveSelf());
}

TEST(LevelPopLayer, ABonusShowsItsTotal) {
    LobbyWorld w;
    LevelledProfile(w, 5, true);  // level 5 grants a 25 % speed bonus
    w.OpenLobby();
    EXPECT_TRUE(Pop()._NoPlayerReward->ActiveSelf());
    EXPECT_EQ(Pop()._rewardAdd->GetText(), "+25%");
}

TEST(LevelPopLayer, BonusReadsInWholePercentRounded) {
    struct Case {
        float factor;
        const char* text;
    };
    for (const Case& c : {Case{1.15f, "+15%"}, Case{1.1f * 1.1f, "+21%"}, Case{1.0f, "+0%"},
                          Case{1.5f, "+50%"}, Case{1.1f * 1.15f, "+26%"}}) {
        EXPECT_EQ(LevelPopLayer::BonusText(c.factor), c.text) << c.factor;
    }
}

TEST(LevelPopLayer, ConfirmEndsTheGuideForAPlayerStillInIt) {
    for (int step : {0, 1, 2}) {
        SCOPED_TRACE(step);
        LobbyWorld w;
        LevelledProfile(w, 3, true);
        w.OpenLobby();
        NavalGuideManager::_inctence->SetGuidSetp(step);
        ASSERT_TRUE(engine::UI::ClickWidget("Canvas/LevelPopLayer/HideShowLayer/ConfirmButton"));
        EXPECT_EQ(PlayerDataManage::_instance->GetGuideSetp(), 2);
    }
}

}  // namespace
