// The challenge screen and its medal exchange in the lobby, pressed as a player would: the
// main menu's challenge button, the fight button (an attempt, or a video once none is left),
// and the four daily trades of medals for diamonds.
#include "lobby/challenge_layer.h"

#include "data/player_data_manage.h"
#include "data/read_challenge_stage_data.h"
#include "economy/change_dimons_pop.h"
#include "economy/medal_unit.h"
#include "lobby/challenge_stage_manage.h"
#include "lobby/level_information.h"
#include "support/lobby_world.h"

namespace {

using testing_support::LobbyWorld;

const std::string kLayer = "Canvas/ChallengeLayer/thisLayer/";
const std::string kPop = "Canvas/ChangeDimonsPop/thisLayer/";

class ChallengeScreen : public ::testing::Test {
  protected:
    // A profile past stage 15 with `medals`, and a challenge week begun now.
    void Open(int64_t medals, bool open = true, int difficulty = 1) {
        w.Profile(1017, 2);
        auto p = engine::json::Parse(w.ReadSave("PlayerDataManage.json"));
        p["Merit"] = medals;
        w.WriteSave("PlayerDataManage.json", p.dump());
        w.OpenLobby();
        auto& c = ChallengeStageManage::_instance->_save_data;
        c._open_time = engine::Clock::Now().ToString();
        c._is_open = open;
        c._play_time = open ? 3 : 0;
        c._difficulty = difficulty;
        ASSERT_TRUE(engine::UI::ClickWidget("Canvas/MainPlane/challengemodel_Button/难度图标"));
        w.StepSeconds(0.6f);
    }
    std::string TextAt(const std::string& path) {
        engine::Transform* t = engine::UI::FindWidget(path);
        auto* text = t ? t->GetGameObject()->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    // The battle scene of difficulty 1, level 1.
    static std::string LevelMap() {
        return "Fight_Level_00" +
               std::to_string(ReadChallengeStageData::_instance->GetStructByLevel(1, 1)->Type);
    }
    LobbyWorld w{testing_support::ManyStages(21)};  // the profile stands past the fixture's stages
};

TEST_F(ChallengeScreen, TheFightButtonStartsTheSavedLevelAfterItsSecond) {
    ASSERT_NO_FATAL_FAILURE(Open(0));
    ASSERT_TRUE(ChallengeLayer::_instence->is_show);
    EXPECT_EQ(TextAt(kLayer + "fightButton/fightTime"), "[3]");
    EXPECT_EQ(ChallengeLayer::GetSpriteByDifficult(1), "UI/ChallengeDifficultyIcon/1");
    EXPECT_NE(TextAt(kLayer + "levelProText").find("(1/15)"), std::string::npos);
    // Locked for its first second.
    EXPECT_FALSE(engine::UI::ClickWidget(kLayer + "fightButton"));
    w.StepSeconds(0.5f);
    ASSERT_TRUE(engine::UI::ClickWidget(kLayer + "fightButton"));
    w.StepSeconds(3);
    EXPECT_EQ(w.loads[LevelMap()], 1);
    EXPECT_EQ(testing_support::Stage()._stage_type, 3);
}

TEST_F(ChallengeScreen, WithoutALevelForTheSaveTheFightButtonLogsAndStays) {
    ASSERT_NO_FATAL_FAILURE(Open(0, true, 9));
    w.StepSeconds(1);
    ASSERT_TRUE(engine::UI::ClickWidget(kLayer + "fightButton"));
    w.StepSeconds(3);
    EXPECT_EQ(w.TotalLoads(), 0);
    EXPECT_TRUE(engine::Debug::Contains("no challenge level"));
    EXPECT_TRUE(ChallengeLayer::_instence->thisLayer->ActiveSelf());
}

TEST_F(ChallengeScreen, AClosedModeShowsTheVideoMarkAndAVideoStartsTheBattle) {
    ASSERT_NO_FATAL_FAILURE(Open(0, false));
    EXPECT_TRUE(ChallengeLayer::_instence->adImage->ActiveSelf());
    EXPECT_FALSE(ChallengeLayer::_instence->fightTime->GetGameObject()->ActiveSelf());
    w.StepSeconds(1);
    ASSERT_TRUE(engine::UI::ClickWidget(kLayer + "fightButton"));
    w.StepSeconds(5);
    EXPECT_EQ(w.loads[LevelMap()], 1);
    EXPECT_EQ(ChallengeStageManage::_instance->_save_data._play_time, 0);  // no attempt back
}

TEST_F(ChallengeScreen, AMedalTradeMovesMedalsAndDiamondsOnceADay) {
    ASSERT_NO_FATAL_FAILURE(Open(110));  // offers 1 (20) and 2 (90) affordable; dot from 100
    EXPECT_TRUE(ChallengeLayer::_instence->redPoint->ActiveSelf());
    ASSERT_TRUE(engine::UI::ClickWidget(kLayer + "medalButton"));
    w.StepSeconds(0.5f);
    auto& unit4 = *ChangeDimonsPop::_instence->medalUnitList[3];
    EXPECT_FALSE(engine::UI::ClickWidget(kPop + "medalUnit4/exchangeButton"));  // 500 needed
    const int64_t diamonds = PlayerDataManage::_instance->_save_data.Diamonds;
    ASSERT_TRUE(engine::UI::ClickWidget(kPop + "medalUnit2/exchangeButton"));
    w.StepSeconds(3);  // the diamonds' fly-in covers the screen meanwhile
    EXPECT_EQ(PlayerDataManage::_instance->GetMeritNumber(), 20);
    EXPECT_EQ(PlayerDataManage::_instance->_save_data.Diamonds, diamonds + 15);
    auto save = engine::json::Parse(w.ReadSave(ChallengeStageManage::kSaveFile));
    EXPECT_EQ(save["_is_item_2"], true);
    EXPECT_FALSE(ChangeDimonsPop::_instence->medalUnitList[1]->exchangeButton->ActiveSelf());
    EXPECT_TRUE(ChangeDimonsPop::_instence->medalUnitList[1]->Is_exchange->ActiveSelf());
    // A stale press of the taken offer, or of one too dear, trades nothing.
    ChangeDimonsPop::_instence->medalUnitList[1]->OnExchangeButton();
    unit4.OnExchangeButton();
    EXPECT_EQ(PlayerDataManage::_instance->GetMeritNumber(), 20);
    EXPECT_EQ(PlayerDataManage::_instance->_save_data.Diamonds, diamonds + 15);
    // Exactly 20 left: offer 1 can still be taken.
    ASSERT_TRUE(engine::UI::ClickWidget(kPop + "medalUnit1/exchangeButton"));
    w.StepSeconds(3);
    EXPECT_EQ(PlayerDataManage::_instance->GetMeritNumber(), 0);
    EXPECT_EQ(PlayerDataManage::_instance->_save_data.Diamonds, diamonds + 20);
    ASSERT_TRUE(engine::UI::ClickWidget(kPop + "closeButton"));
    w.StepSeconds(0.5f);
    EXPECT_FALSE(ChangeDimonsPop::_instence->thisLayer->ActiveSelf());
}

}  // namespace

TEST_F(ChallengeScreen, ThePlayerLevelPanelHidesTheShowingWindowAndItsCloseShowsItAgain) {
    ASSERT_NO_FATAL_FAILURE(Open(0));
    ChallengeLayer& layer = *ChallengeLayer::_instence;
    ASSERT_TRUE(layer.thisLayer->ActiveSelf());
    ASSERT_TRUE(LevelInformation::_instence());
    LevelInformation::_instence()->ShowThisLayer();
    w.StepSeconds(0.3f);
    EXPECT_TRUE(layer.thisLayer->ActiveSelf());  // half a second later
    w.StepSeconds(0.4f);
    EXPECT_FALSE(layer.thisLayer->ActiveSelf());
    LevelInformation::_instence()->OnClose();
    EXPECT_TRUE(layer.thisLayer->ActiveSelf());
    EXPECT_TRUE(layer.is_show);
}
