// The reward pop-up: the line it composes for each item type, a given line kept as it is, and
// one close for a press on the mask and the confirm button together.
#include <gtest/gtest.h>

#include <optional>

#include "data/read_text_config.h"
#include "economy/get_reward_node.h"
#include "economy/seven_day_data_manager.h"
#include "engine/audio/audio_log.h"
#include "scenes/game_registry.h"
#include "scenes/persistent_root.h"
#include "services/ui_data_manger.h"
#include "support/engine_fixture.h"

namespace {

class RewardPop : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        RegisterGame();
        CreatePersistentRoot();
        // The clone is given this exact name because the clicks below find widgets by a path that
        // starts with it.
        engine::Instantiate(engine::Resources::LoadPrefab(GetRewardNode::kTemplate))
            ->SetName("GetRewardNode");
        Step(2);
        ASSERT_TRUE(GetRewardNode::_instence);
    }
    GetRewardNode& Pop() { return *GetRewardNode::_instence; }
    std::string Line() { return Pop().rewardDes->GetText(); }
    static std::string UI(const std::string& key) {
        return ReadTextConfig::_instance->GetTextLanguage("UI", key);
    }
};

TEST_F(RewardPop, ComposesTheLineOfEachItemType) {
    struct Case {
        int type;
        int id;
        std::string line;
    };
    // The id is the amount for most types and a chest id for type 5. Type 2 ignores it: the 7 must
    // not show up, the line has the 2500 stored below.
    const Case cases[] = {
        {1, 1500, "钻石x" + UIDataManger::UnitConversion(1500)},
        {2, 7, "金币x" + UIDataManger::UnitConversion(2500)},  // the sign-in's gold, not the id
        {3, 2, "轰炸道具x2"},
        {4, 1, "减速道具x1"},
        {5, 1002, "精美宝箱"},
        {5, 1003, "稀有宝箱"},
        {5, 1004, "史诗宝箱"},
        {6, 1, UI("Acceleration") + "x1"},
        {7, 3, UI("SignalGun") + "x3"},
    };
    ASSERT_TRUE(SevenDayDataManager::_instence);
    SevenDayDataManager::_instence->_save_data.goldNumber = 2500;
    for (const auto& c : cases) {
        // Passing no line asks the pop-up to compose one. It stays open between cases, so each
        // call must replace the line of the case before.
        Pop().ShowThisLayer(c.type, std::nullopt, c.id);
        EXPECT_EQ(Line(), c.line) << c.type << " " << c.id;
        EXPECT_TRUE(Pop().thisLayer->ActiveInHierarchy());
    }
}

TEST_F(RewardPop, AnUnnamedChestOrAGivenLineLeavesTheComposedLineAlone) {
    Pop().ShowThisLayer(3, std::nullopt, 2);
    // Chest 1001 has no name of its own, so the text set by the call above is still there.
    Pop().ShowThisLayer(5, std::nullopt, 1001);
    EXPECT_EQ(Line(), "轰炸道具x2");
    Pop().ShowThisLayer(1, std::string("转盘奖励"), 5);
    EXPECT_EQ(Line(), "转盘奖励");
}

TEST_F(RewardPop, MaskThenConfirmClosesOnceAndTheWindowGoes) {
    Pop().ShowThisLayer(3, std::nullopt, 1);
    Step(30);
    // Counted just before the press, so sounds from opening the pop-up are not taken for clicks.
    const size_t clicks = engine::AudioLog::Of("Audio/Effect/SmallButton").size();
    ASSERT_TRUE(engine::UI::ClickWidget("GetRewardNode/thisLayer/mask"));
    // No frame runs between the two presses. The first one must therefore disable the confirm
    // button at once; waiting for the closing to end would let the second press through, with a
    // second click sound.
    auto second = engine::UI::ClickWidget("GetRewardNode/thisLayer/comfirmButton");
    EXPECT_FALSE(second);
    EXPECT_EQ(engine::AudioLog::Of("Audio/Effect/SmallButton").size(), clicks + 1);
    EXPECT_NE(second.reason.find("not interactable"), std::string::npos) << second.reason;
    StepSeconds(0.5f);
    EXPECT_FALSE(Pop().thisLayer->ActiveInHierarchy());
    // A new reward opens it again.
    Pop().ShowThisLayer(4, std::nullopt, 1);
    EXPECT_TRUE(Pop().thisLayer->ActiveInHierarchy());
    // Closing left the button disabled, so opening has to enable it again or the next reward could
    // not be confirmed.
    EXPECT_TRUE(Pop().comfirmButton->Interactable());
}

}  // namespace
