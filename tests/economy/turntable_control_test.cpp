// The lucky wheel in the lobby: opened from its side button, a free spin by video lands on the
// drawn slot and grants it once, a paid spin without diamonds or without a slot to win spends
// nothing, and the draw follows the slots' weights over many seeded spins.
#include "economy/turntable_control.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "data/player_data_manage.h"
#include "economy/lucky_turn.h"
#include "economy/roulette_data_manger.h"
#include "economy/shop_layer.h"
#include "engine/log/debug.h"
#include "engine/math/random.h"
#include "engine/ui/ui.h"
#include "lobby/set_up.h"
#include "support/engine_fixture.h"
#include "support/lobby_world.h"

namespace {

using namespace testing_support;

constexpr const char* kPlane = "Canvas/TurntableControl/TurntablePlane/";

TurntableControl& Panel() {
    return *TurntableControl::_inatance;
}
RouletteDataManger& Data() {
    return *RouletteDataManger::_instance;
}

struct WheelWorld : LobbyWorld {
    WheelWorld() {
        Profile(1003, 2);
        OpenLobby();
        StepSeconds(1);
    }
    void OpenWheel() {
        ASSERT_TRUE(engine::UI::ClickWidget(Menu().turntable_button->GetTransform()));
        Step();
        ASSERT_TRUE(Panel().isopen_turntable);
    }
};

TEST(Turntable, AFreeSpinByVideoLandsOnTheDrawnSlotAndGrantsItOnce) {
    WheelWorld w;
    w.OpenWheel();
    EXPECT_EQ(Panel()._pay_type, 2);
    const auto* label = engine::UI::FindWidget(std::string(kPlane) + "startrun_AD_button/文本提示");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->GetGameObject()->GetComponent<engine::Text>()->GetText(), "免费[3/3]");
    const int64_t diamonds = PlayerDataManage::_instance->GetDiamondNumber();
    const int64_t gold = PlayerDataManage::_instance->GetGoldNumber();
    ASSERT_TRUE(engine::UI::ClickWidget(std::string(kPlane) + "startrun_AD_button"));
    w.StepSeconds(0.6);  // the video's answer
    ASSERT_TRUE(LuckyTurn::_instance->Spinning());
    const int won = LuckyTurn::_instance->RewardIndex;
    const TurnTableReward slot = Panel().turntable_data;
    EXPECT_EQ(slot._index, won);
    EXPECT_EQ(Data().GetFreeTime(), 2);
    EXPECT_GT(Data()._save_data._last_type, 0);  // recorded before the wheel rests
    // A second success for the same spin changes nothing.
    LuckyTurn::_instance->ADLuckyTurnCallBack(1, "rotary");
    EXPECT_EQ(Data().GetFreeTime(), 2);
    EXPECT_EQ(LuckyTurn::_instance->RewardIndex, won);
    w.StepSeconds(4);
    EXPECT_FALSE(LuckyTurn::_instance->Spinning());
    EXPECT_EQ(Data()._save_data._last_type, 0);
    EXPECT_EQ(Data()._save_data._last_value, 0);
    EXPECT_EQ(Data().turntabledata[static_cast<size_t>(won)].weight, 0);
    if (slot._type == 1) {
        EXPECT_EQ(PlayerDataManage::_instance->GetDiamondNumber(), diamonds + slot._number);
    }
    if (slot._type == 2) {
        EXPECT_EQ(PlayerDataManage::_instance->GetGoldNumber(), gold + slot._number);
    }
    // The wheel rests on the won slot.
    const float z = LuckyTurn::_instance->node->LocalEulerAngles().z;
    EXPECT_NEAR(std::fmod(z + 360.0f * 4, 360.0f), std::fmod(360.0f * 4 - 60.0f * won, 360.0f),
                2.5f);
    auto* group =
        Panel().Reward_List[static_cast<size_t>(won)]->GetComponent<engine::CanvasGroup>();
    EXPECT_FLOAT_EQ(group->GetFadeAlpha(), 0.2f);
}

TEST(Turntable, APaidSpinWithoutDiamondsSpendsNothing) {
    WheelWorld w;
    Data()._save_data._free_numer = 0;
    PlayerDataManage::_instance->ChangeDiamondNumber(
        -PlayerDataManage::_instance->GetDiamondNumber());
    w.OpenWheel();
    EXPECT_EQ(Panel()._pay_type, 1);
    ASSERT_TRUE(engine::UI::ClickWidget(std::string(kPlane) + "startrun_Diamond_button"));
    w.Step();
    EXPECT_FALSE(LuckyTurn::_instance->Spinning());
    EXPECT_EQ(PlayerDataManage::_instance->GetDiamondNumber(), 0);
}

// A wheel whose shown slots are all won cannot be drawn: the paid spin is refused before its
// 20 diamonds are charged, and the free spin by video uses no free spin.
TEST(Turntable, ASpinThatCanWinNoSlotChargesNothing) {
    WheelWorld w;
    Data()._save_data._free_numer = 0;
    PlayerDataManage::_instance->ChangeDiamondNumber(100);
    w.OpenWheel();
    ASSERT_EQ(Panel()._pay_type, 1);
    const int64_t diamonds = PlayerDataManage::_instance->GetDiamondNumber();
    for (auto& slot : Panel().turnTableRewards) slot._weight = 0;
    engine::Debug::ClearLog();
    ASSERT_TRUE(engine::UI::ClickWidget(std::string(kPlane) + "startrun_Diamond_button"));
    w.Step();
    EXPECT_FALSE(LuckyTurn::_instance->Spinning());
    EXPECT_EQ(PlayerDataManage::_instance->GetDiamondNumber(), diamonds);
    EXPECT_EQ(Data()._save_data._last_type, 0);
    EXPECT_EQ(WheelWorld::CountLog("no slot of the wheel can be won"), 1);
    Data()._save_data._free_numer = 1;
    LuckyTurn::_instance->ADLuckyTurnCallBack(1, "Rotary");
    EXPECT_FALSE(LuckyTurn::_instance->Spinning());
    EXPECT_EQ(Data().GetFreeTime(), 1);
}

// One video pays one spin: a second success while the spin is under way neither draws again nor
// changes the pending reward, and uses no second free spin.
TEST(Turntable, ASecondVideoSuccessDuringASpinChangesNothing) {
    WheelWorld w;
    w.OpenWheel();
    LuckyTurn::_instance->ADLuckyTurnCallBack(1, "Rotary");
    ASSERT_TRUE(LuckyTurn::_instance->Spinning());
    const auto pending =
        std::make_pair(Data()._save_data._last_type, Data()._save_data._last_value);
    const int won = LuckyTurn::_instance->RewardIndex;
    LuckyTurn::_instance->ADLuckyTurnCallBack(1, "rotary");
    EXPECT_EQ(std::make_pair(Data()._save_data._last_type, Data()._save_data._last_value), pending);
    EXPECT_EQ(LuckyTurn::_instance->RewardIndex, won);
    EXPECT_EQ(Data().GetFreeTime(), 2);
}

// The shop and the settings screen hide the particle effect of a rare slot while they cover the
// open wheel, and show it again as they close.
TEST(Turntable, TheShopAndTheSettingsHideTheRareSlotsEffectWhileTheyCoverTheWheel) {
    WheelWorld w;
    Data()._save_data.turntabledata[0].quality = 3;
    Data()._save_data.turntabledata[0].weight = 10;
    w.OpenWheel();
    engine::GameObject* effect =
        Panel().Reward_List[0]->GetTransform()->Find("Effect")->GetGameObject();
    ASSERT_TRUE(effect->ActiveSelf());
    ShopLayer::_instence()->ShowThisLayer();
    EXPECT_FALSE(effect->ActiveSelf());
    ShopLayer::_instence()->OnClose();
    EXPECT_TRUE(effect->ActiveSelf());
    SetUp::_SetUp->OpenSetUpPlane();
    EXPECT_FALSE(effect->ActiveSelf());
    SetUp::_SetUp->CloseSetUpPlane();
    w.StepSeconds(0.5);  // the closing's end event hides the screen
    EXPECT_FALSE(SetUp::_SetUp->SetupPlane->ActiveSelf());
    EXPECT_TRUE(effect->ActiveSelf());
}

class TurntableDraw : public EngineTest {};

// Every slot's share of many seeded draws follows its weight, and every weighted slot is
// reached, the rarest of a fresh wheel (2 of 103) included; a won slot is never drawn.
TEST_F(TurntableDraw, FollowsTheWeightsAndReachesEverySlotWithWeight) {
    std::vector<TurnTableReward> slots(6);
    const int weights[] = {27, 27, 27, 10, 10, 2};
    const int won[] = {0, 36, 36, 14, 14, 3};
    for (const int* table : {weights, won}) {
        int total = 0;
        for (int i = 0; i < 6; ++i) {
            slots[static_cast<size_t>(i)]._index = i;
            slots[static_cast<size_t>(i)]._weight = table[i];
            total += table[i];
        }
        engine::Random::InitState(11);
        std::map<int, int> hits;
        const int spins = 103000;
        for (int n = 0; n < spins; ++n) {
            const auto index = LuckyTurn::DrawSlot(slots);
            ASSERT_TRUE(index);
            ++hits[*index];
        }
        for (int i = 0; i < 6; ++i) {
            const double expected = static_cast<double>(spins) * table[i] / total;
            EXPECT_NEAR(hits[i], expected, 4 * std::sqrt(expected) + 1) << "slot " << i;
            if (table[i] > 0) {
                EXPECT_GT(hits[i], 0) << "slot " << i;
            }
        }
    }
}

TEST_F(TurntableDraw, WithNoWeightedSlotWinsNothing) {
    std::vector<TurnTableReward> slots(6);
    EXPECT_FALSE(LuckyTurn::DrawSlot(slots));
}

}  // namespace
