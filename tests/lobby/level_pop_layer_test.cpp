// The level-up pop-up in the lobby: shown once after a level rose, a new role or a bonus with
// its total in whole percent, and the guide moved on when it is confirmed.
#include "lobby/level_pop_layer.h"

#include <gtest/gtest.h>

#include "data/player_data_manage.h"
#include "data/read_text_config.h"
#include "engine/ui/ui.h"
#include "support/lobby_world.h"

namespace {

using namespace testing_support;

const char* const kConfirm = "Canvas/LevelPopLayer/HideShowLayer/ConfirmButton";

LevelPopLayer& Pop() {
    return *LevelPopLayer::_instence;
}

// The save has to be written before OpenLobby, which starts the game from it. is_upLevel decides
// whether the pop-up appears and Level which reward it shows. The guide step defaults to 2, the
// step at which confirming leaves the guide.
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
    // The portrait number and the text key count differently: the grenadier's picture ends in 3,
    // while the name is looked up under 1004.
    EXPECT_EQ(LevelPopLayer::GetIcon(DataStruct::RoleType::GRENADIER), "UI/HeadPortrait/兵种-3");
    EXPECT_EQ(Pop()._playerName->GetText(),
              ReadTextConfig::_instance->GetTextLanguage("角色名", "角色1004名称"));
    // The flag is cleared in the file while the pop-up is still open, so quitting before the
    // confirm press does not bring it back.
    EXPECT_FALSE(w.SaveJson("PlayerDataManage.json").at("is_upLevel").get<bool>());
    w.StepSeconds(1.5);  // the opening
    ASSERT_TRUE(engine::UI::ClickWidget(kConfirm));
    // Closing is animated: the layer is still active 0.1 s after the press and hidden by 0.25 s,
    // so the check has to wait.
    w.StepSeconds(0.25);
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
    // The text is the factor less one, in percent: 1.1 * 1.1 = 1.21 gives +21%. As a float 1.15
    // lies slightly below its decimal value, so cutting off the fraction after subtracting 1 would
    // give 14. 1.1 * 1.15 is about 1.265, right at the halfway point, and is expected to read
    // +26%.
    for (const Case& c : {Case{1.15f, "+15%"}, Case{1.1f * 1.1f, "+21%"}, Case{1.0f, "+0%"},
                          Case{1.5f, "+50%"}, Case{1.1f * 1.15f, "+26%"}}) {
        EXPECT_EQ(LevelPopLayer::BonusText(c.factor), c.text) << c.factor;
    }
}

// Reads the x axis alone, which is enough for parts that scale evenly.
float ScaleOf(const engine::Component* c) {
    return c->GetTransform()->LocalScale().x;
}

TEST(LevelPopLayer, OpensPartByPartAndClosesByShrinking) {
    LobbyWorld w;
    LevelledProfile(w, 3, true);
    w.OpenLobby();  // half a second of the opening has run
    LevelPopLayer& p = Pop();
    auto* body = p._hideShowLayer->GetTransform();
    EXPECT_EQ(body->LocalScale(), engine::Vector3(1, 1, 1));
    EXPECT_NEAR(p._mask->GetColor().a, 0.7f, 1e-5);
    // The title pops after the body; the badge's glow shows once the title is done.
    EXPECT_GT(ScaleOf(p._title.Get()), 0);
    EXPECT_FALSE(p._levelPartic->GetGameObject()->ActiveSelf());
    EXPECT_EQ(ScaleOf(p._levelBg.Get()), 0);
    // At 0.5 s the title is growing and the badge still has no size. By 0.65 s the badge's glow is
    // on while the confirm button is still at zero, and by 1.65 s the four parts stand at full
    // size.
    w.StepSeconds(0.15);
    EXPECT_TRUE(p._levelPartic->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(p.anim->GetCurrentAnimatorStateInfo(0).IsName("PopPaticRota"));
    EXPECT_EQ(ScaleOf(p._confirmButton.Get()), 0);
    w.StepSeconds(1);
    const std::vector<const engine::Component*> parts = {p._title.Get(), p._levelBg.Get(),
                                                         p._RewardBg.Get(), p._confirmButton.Get()};
    for (const engine::Component* part : parts) EXPECT_FLOAT_EQ(ScaleOf(part), 1);
    EXPECT_TRUE(p._paritic->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(engine::UI::ClickWidget(kConfirm));
    // The glow goes out in the press itself, before a frame has run; the body shrinks over the
    // following frames.
    EXPECT_FALSE(p._paritic->GetGameObject()->ActiveSelf());
    w.StepSeconds(0.1);
    EXPECT_TRUE(p._hideShowLayer->ActiveSelf());
    EXPECT_LT(body->LocalScale().x, 1);
    w.StepSeconds(0.15);
    EXPECT_FALSE(p._hideShowLayer->ActiveSelf());
    EXPECT_FALSE(p._mask->GetGameObject()->ActiveSelf());
}

TEST(LevelPopLayer, ConfirmEndsTheGuideForAPlayerStillInIt) {
    for (int step : {0, 1, 2}) {
        SCOPED_TRACE(step);
        LobbyWorld w;
        LevelledProfile(w, 3, true);
        w.OpenLobby();
        // The step is set on the running guide because the profile was written with step 2. Steps
        // 0 and 1 must be raised to 2, and 2 must stay as it is.
        NavalGuideManager::_inctence->SetGuidSetp(step);
        w.StepSeconds(1.5);
        ASSERT_TRUE(engine::UI::ClickWidget(kConfirm));
        EXPECT_EQ(PlayerDataManage::_instance->GetGuideSetp(), 2);
    }
}

}  // namespace
