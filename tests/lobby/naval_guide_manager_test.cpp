// The novice guide: the first battle on stage 1001, the dialogue typed before it, the overlay's
// animations, the closing line in the lobby after the first win (also after a restart), and the
// battle's guide queries.
#include "lobby/naval_guide_manager.h"

#include <gtest/gtest.h>

#include "battle/lobby_calls.h"
#include "data/player_data_manage.h"
#include "data/read_text_config.h"
#include "engine/time/time.h"
#include "engine/ui/ui.h"
#include "lobby/level_information.h"
#include "scenes/game_registry.h"
#include "scenes/persistent_root.h"
#include "support/lobby_world.h"

namespace {

using namespace testing_support;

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

std::string TextOf(const engine::Ref<engine::Text>& t) {
    return t->GetText();
}

float AlphaOf(const engine::Ref<engine::GameObject>& obj) {
    return obj->GetComponent<engine::Image>()->GetColor().a;
}

// The guide's lines in the test tables are their keys.
struct Line {
    int subStep;  // after the tap that shows it
    engine::Ref<engine::Text> NavalGuide::*box;
    const char* text;
};

TEST(NavalGuideManager, TheDialogueTypesEachLineAndTapsLeadIntoTheBattle) {
    LobbyWorld w;
    w.Profile(1001, 0);
    w.OpenLobby();
    ASSERT_TRUE(BattleToLobby::GuideGameInit(true));
    EXPECT_EQ(Guide().virtureSetp, 0);
    BattleToLobby::StartGuide(2);
    w.Step();
    EXPECT_TRUE(Guide()._chiefObj->ActiveSelf());
    EXPECT_EQ(Guide().virtureSetp, 1);
    // The line types letter by letter; a tap now hurries it instead of moving on.
    EXPECT_LT(TextOf(Guide()._chiefBBText).size(), std::string("NoviceGuide1").size());
    ASSERT_TRUE(Tap());
    EXPECT_EQ(Guide().virtureSetp, 1);
    w.StepSeconds(0.3);
    EXPECT_EQ(TextOf(Guide()._chiefBBText), "NoviceGuide1");
    EXPECT_FLOAT_EQ(Guide()._scr->Value(), 0.001f);
    const Line lines[] = {{2, &NavalGuide::_jerryBBText, "NoviceGuide2"},
                          {3, &NavalGuide::_chiefBBText, "NoviceGuide3"},
                          {4, &NavalGuide::_chiefBBText, "NoviceGuide4"},
                          {5, &NavalGuide::_jerryBBText, "NoviceGuide5"}};
    for (const Line& l : lines) {
        SCOPED_TRACE(l.text);
        ASSERT_TRUE(Tap());
        EXPECT_EQ(Guide().virtureSetp, l.subStep);
        w.StepSeconds(1.5);  // twelve letters at a tenth of a second
        EXPECT_EQ(TextOf(Guide().*l.box), l.text);
        EXPECT_TRUE((Guide().*l.box)->GetGameObject()->ActiveInHierarchy());
    }
    EXPECT_FALSE(Guide()._chiefObj->ActiveSelf());
    ASSERT_TRUE(Tap());
    EXPECT_EQ(Guide().virtureSetp, 6);
    // The characters leave at once and the background fades out, on real time: the battle's
    // countdown stops game time meanwhile.
    EXPECT_FALSE(Guide()._jerryObj->ActiveSelf());
    EXPECT_TRUE(Guide()._thisLayer->ActiveSelf());
    engine::Time::SetTimeScale(0);
    w.StepSeconds(0.25);
    EXPECT_FALSE(Guide()._thisLayer->ActiveSelf());
    EXPECT_TRUE(Guide()._8Obj->ActiveSelf());
    EXPECT_EQ(Guide().ani->UpdateMode(), engine::AnimatorUpdateMode::UnscaledTime);
    EXPECT_TRUE(Guide().ani->GetCurrentAnimatorStateInfo(0).IsName("MoveAni"));
    EXPECT_FALSE(Tap());
    EXPECT_EQ(PlayerDataManage::_instance->GetGuideSetp(), 0);
}

TEST(NavalGuide, APartSlidesAndFadesInThenItsHandGrows) {
    LobbyWorld w;
    w.Profile(1003, 2);
    w.OpenLobby();
    NavalGuide& g = Guide();
    const engine::Vector3 white = g._chiefWaiteBg->GetTransform()->LocalPosition();
    const engine::Vector3 violet = g._chiefVioletBg->GetTransform()->LocalPosition();
    g.SetChiefLayerActive(true, true, true);
    EXPECT_TRUE(g._thisLayer->ActiveSelf());
    EXPECT_FLOAT_EQ(AlphaOf(g._thisLayer), 1);
    EXPECT_EQ(g._chiefWaiteBg->GetTransform()->LocalPosition(), white + engine::Vector3(0, 50, 0));
    EXPECT_EQ(g._chiefVioletBg->GetTransform()->LocalPosition(),
              violet - engine::Vector3(0, 50, 0));
    EXPECT_FLOAT_EQ(AlphaOf(g._chiefVioletBg), 0);
    EXPECT_EQ(g._chiefHand->GetTransform()->LocalScale(), engine::Vector3(0, 0, 0));
    const engine::Color c = g._chiefVioletBg->GetComponent<engine::Image>()->GetColor();
    EXPECT_NEAR(c.r * 255, 121, 1e-3);
    EXPECT_NEAR(c.b * 255, 91, 1e-3);
    w.StepSeconds(0.21);
    EXPECT_NEAR(AlphaOf(g._thisLayer), 0.8f, 1e-5);
    EXPECT_EQ(g._chiefWaiteBg->GetTransform()->LocalPosition(), white);
    EXPECT_FLOAT_EQ(AlphaOf(g._chiefWaiteBg), 1);
    EXPECT_LT(g._chiefHand->GetTransform()->LocalScale().x, 1);
    w.StepSeconds(0.4);
    EXPECT_EQ(g._chiefHand->GetTransform()->LocalScale(), engine::Vector3(1, 1, 1));
    // Out: the hand shrinks, then the boxes slide apart and fade; the part hides and its boxes
    // are back in place for the next time.
    g.SetChiefLayerActive(false, true, true);
    w.StepSeconds(0.21);
    EXPECT_TRUE(g._chiefObj->ActiveSelf());
    EXPECT_FALSE(g._thisLayer->ActiveSelf());
    w.StepSeconds(0.21);
    EXPECT_FALSE(g._chiefObj->ActiveSelf());
    EXPECT_FLOAT_EQ(AlphaOf(g._chiefWaiteBg), 0);
    EXPECT_EQ(g._chiefWaiteBg->GetTransform()->LocalPosition(), white);
    EXPECT_EQ(g._chiefVioletBg->GetTransform()->LocalPosition(), violet);
}

TEST(NavalGuide, TheDragHintGetsItsTextAMomentAfterTheGuideStarts) {
    LobbyWorld w;
    w.Launch(false);
    RegisterGame();
    CreatePersistentRoot();  // with the guide
    w.Step();
    EXPECT_TRUE(TextOf(Guide()._8Text).empty());
    w.StepSeconds(0.25);
    EXPECT_EQ(TextOf(Guide()._8Text),
              ReadTextConfig::_instance->GetTextLanguage("UI", "DrageMobile"));
}

TEST(NavalGuideManager, PagesWithoutContentDoNothingAtAnyStep) {
    for (int step : {0, 1}) {
        SCOPED_TRACE(step);
        LobbyWorld w;
        w.Profile(1002, step);
        w.OpenLobby();
        const int subStep = Guide().virtureSetp;
        const int loads = w.TotalLoads();
        const bool overlay = Guide()._thisLayer->ActiveSelf();
        for (int page : {4, 6, 7}) BattleToLobby::StartGuide(page);
        w.Step();
        EXPECT_EQ(Guide().virtureSetp, subStep);
        EXPECT_EQ(w.TotalLoads(), loads);
        EXPECT_EQ(Guide()._thisLayer->ActiveSelf(), overlay);
        EXPECT_EQ(PlayerDataManage::_instance->GetGuideSetp(), step == 1 ? 2 : 0);
    }
}

TEST(NavalGuideManager, AfterTheFirstWinTheLobbyShowsTheClosingLineEvenAfterARestart) {
    LobbyWorld w;
    w.Profile(1002, 1);  // the guide object is new: its sub-step starts at 0
    w.OpenLobby();
    EXPECT_EQ(w.TotalLoads(), 0);
    EXPECT_TRUE(Guide()._noHandObj->ActiveSelf());
    EXPECT_EQ(Guide().virtureSetp, 8);
    EXPECT_EQ(PlayerDataManage::_instance->GetGuideSetp(), 2);
    const engine::Color green = Guide()._noHandGreeBg->GetComponent<engine::Image>()->GetColor();
    EXPECT_NEAR(green.g * 255, 98, 1e-3);
    EXPECT_NEAR(green.b * 255, 60, 1e-3);
    w.StepSeconds(1.5);
    EXPECT_EQ(TextOf(Guide()._noHandText), "NoviceGuide6");
    ASSERT_TRUE(Tap());
    w.StepSeconds(0.11);
    EXPECT_FLOAT_EQ(Guide()._noHandText->GetColor().a, 0) << "the text fades in half the time";
    EXPECT_TRUE(Guide()._noHandObj->ActiveSelf());
    w.StepSeconds(0.15);
    EXPECT_FALSE(Guide()._noHandObj->ActiveSelf());
    EXPECT_FALSE(Guide()._thisLayer->ActiveSelf());
    // The guide's last step opens the player level panel; its close returns to the main screen.
    EXPECT_FALSE(Menu().MainPlane->ActiveSelf());
    LevelInformation* panel = LevelInformation::_instence();
    ASSERT_TRUE(panel && panel->thisLayer->ActiveSelf());
    w.StepSeconds(1);
    ASSERT_TRUE(engine::UI::ClickWidget(panel->_closeButton->GetTransform()));
    w.StepSeconds(1);
    EXPECT_FALSE(panel->thisLayer->ActiveSelf());
    EXPECT_TRUE(Menu().MainPlane->ActiveSelf());
}

TEST(NavalGuideManager, AFinishedGuideAnswersNothingAndEmptyPagesDoNothing) {
    LobbyWorld w;
    w.Profile(1003, 2);
    w.OpenLobby();
    EXPECT_FALSE(Guide().Is_Guide());
    EXPECT_FALSE(BattleToLobby::GuideGameInit(true));
    for (int page : {4, 6, 7, 2, 3}) BattleToLobby::StartGuide(page);
    Guide().ChangeButtonListen();
    EXPECT_FALSE(Guide()._thisLayer->ActiveSelf());
    // Even with the overlay up, no row matches a finished guide: taps do nothing.
    Guide().SetBackground(true);
    Guide().GuiButtonType();
    for (int tap = 0; tap < 3; ++tap) {
        ASSERT_TRUE(Tap());
        w.Step();
    }
    EXPECT_FALSE(Guide()._chiefObj->ActiveSelf());
    EXPECT_FALSE(Guide()._noHandObj->ActiveSelf());
    EXPECT_EQ(Guide().virtureSetp, 0);
    EXPECT_EQ(w.TotalLoads(), 0);
    EXPECT_TRUE(Menu().MainPlane->ActiveSelf());
}

TEST(NavalGuideManager, StepQueriesReadAndWriteTheProfile) {
    LobbyWorld w;
    w.Profile(1001, 0);
    w.OpenLobby();
    EXPECT_TRUE(Guide().BreakThrough());
    BattleToLobby::SetGuidSetp(1);
    EXPECT_EQ(PlayerDataManage::_instance->GetGuideSetp(), 1);
    EXPECT_TRUE(Guide().LevelFinish());
    EXPECT_TRUE(BattleToLobby::IsGuide());
    EXPECT_EQ(BattleToLobby::GetGuidStep(), 1);
}

}  // namespace
