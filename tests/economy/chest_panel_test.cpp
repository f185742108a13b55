// The chest tab through the UI hit test: rows by kind, a free opening tapped through card by
// card (a tap during the flight reveals nothing), a diamond opening refused and then paid, the
// acceleration button's daily limits and cool-down, the prop on a running chest, the snap of
// short lists and the lobby's chest dot.
#include <gtest/gtest.h>

#include "economy/chest_box_layer.h"
#include "economy/chest_box_open.h"
#include "economy/chest_data_manage.h"
#include "economy/chest_unit.h"
#include "economy/economy_screen_kit.h"
#include "economy/get_reward_node.h"
#include "economy/shop_screens_world.h"
#include "services/row_list.h"
#include "services/scoll_listener.h"

namespace {

using namespace shop_test;

class ChestPanel : public ::testing::Test {
  protected:
    void Open(int64_t diamonds, const std::vector<ShopWorld::Held>& held, Json more = {}) {
        w.Player(diamonds, more.is_null() ? Json::object() : more);
        w.Chests(held);
        w.OpenLobby();
        ASSERT_TRUE(ShopWorld::Tap(Menu().menu_buttin[4]->GetTransform()));
        w.StepSeconds(1);
    }
    static ChestBoxLayer& Panel() { return *ChestBoxLayer::_instenc(); }
    static ChestUnit& Row(int i) { return *Panel()._unitList->Unit<ChestUnit>(i); }
    static bool On(const engine::Ref<engine::Button>& b) {
        return b && b->GetGameObject()->ActiveInHierarchy();
    }
    static MainUIManager& Menu() { return testing_support::Menu(); }
    ShopWorld w;
};

TEST_F(ChestPanel, FreeChestsFirstThenFourTimersThenWaitingChests) {
    Open(0, {{1002, 15, false},
             {1001, 0, false},
             {1002, 15, false},
             {1002, 15, false},
             {1002, 15, false},
             {1002, 15, false},
             {1001, 0, false}});
    ASSERT_EQ(Panel()._unitList->Count(), 7);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        ChestUnit& row = Row(i);
        const int kind = i < 2   ? ChestUnit::kFree
                         : i < 6 ? ChestUnit::kTimerSlot
                                 : ChestUnit::kWaiting;
        EXPECT_EQ(row.kind, kind);
        EXPECT_EQ(On(row._freeButton), kind == ChestUnit::kFree);
        EXPECT_EQ(row._noFreeObj->ActiveSelf(), kind == ChestUnit::kTimerSlot);
        EXPECT_EQ(row._noTimeText->GetGameObject()->ActiveSelf(), kind == ChestUnit::kWaiting);
        // The timers of the four slots run from the panel's first showing.
        EXPECT_EQ(row._chestData->_is_open_time, kind == ChestUnit::kTimerSlot);
    }
    // 15 minutes to go: 15 * 60 / 60 + 1 diamonds, which a balance of 0 cannot pay.
    EXPECT_EQ(Row(2)._useDimondsNumber->GetText(), "16");
    EXPECT_EQ(Row(2)._timeText->GetText(), "00:15:00");
    EXPECT_FALSE(Row(2)._useDimonsButton->IsInteractable());
    // The lobby's dot counts the two free chests; a timer that runs out adds its chest.
    EXPECT_EQ(Panel().GetFreeChestNumber(), 2);
    w.clock->Advance(15 * 60 + 1);
    w.StepSeconds(1.1);
    EXPECT_EQ(Panel().GetFreeChestNumber(), 6);
    EXPECT_TRUE(On(Row(2)._freeButton)) << "a ready timer slot opens free";
    EXPECT_TRUE(Menu().chestPoint->ActiveSelf());
    EXPECT_EQ(Menu().chestNumber->GetText(), "6");
}

TEST_F(ChestPanel, AFreeChestOpensAndEachTapShowsOneCardOfWhatWasGranted) {
    Open(0, {{1001, 0, false}, {1002, 15, false}});
    const int before = ShopWorld::Fragments();
    ASSERT_TRUE(ShopWorld::Tap(Row(0)._freeButton));
    ChestBoxOpen& open = *ChestBoxOpen::_instence();
    ASSERT_TRUE(open.IsShowing());
    const int granted = ShopWorld::Fragments() - before;
    EXPECT_GE(granted, 3);
    EXPECT_LE(granted, 5);
    EXPECT_EQ(open.Cards(), granted);
    EXPECT_EQ(w.SaveJson(ChestDataManage::kSaveFile).size(), 1u) << "the opened chest is gone";
    // During the flight a tap is refused and a direct call reveals nothing.
    w.Step(10);
    EXPECT_TRUE(open.IsFlying());
    EXPECT_FALSE(ShopWorld::Tap(open._openButton));
    open.OnOpenButton(true);
    EXPECT_EQ(open.Revealed(), 0);
    // The burst shows the first card; each tap one more, then one closes.
    w.StepSeconds(1.6);
    EXPECT_EQ(open.Revealed(), 1);
    for (int shown = 2; shown <= granted; ++shown) {
        ASSERT_TRUE(ShopWorld::Tap(open._openButton));
        EXPECT_EQ(open.Revealed(), shown);
        w.StepSeconds(0.3);
    }
    EXPECT_EQ(ShopWorld::Fragments() - before, granted) << "the cards grant nothing";
    ASSERT_TRUE(ShopWorld::Tap(open._openButton));
    w.StepSeconds(0.5);
    EXPECT_FALSE(open.IsShowing());
    EXPECT_EQ(Panel()._unitList->Count(), 1);
}

TEST_F(ChestPanel, ADiamondOpeningIsRefusedUntilTheBalancePaysThePrice) {
    Open(15, {{1002, 15, false}});
    ChestUnit& row = Row(0);
    EXPECT_EQ(row._useDimondsNumber->GetText(), "16");
    EXPECT_FALSE(ShopWorld::Tap(row._useDimonsButton));
    row.OnUseButton();
    EXPECT_FALSE(ChestBoxOpen::_instence()->IsShowing());
    EXPECT_EQ(ShopWorld::Diamonds(), 15);
    EXPECT_EQ(w.SaveJson(ChestDataManage::kSaveFile).size(), 1u);
    // A minute later the price is 15 and the button turns usable at the next refresh.
    w.clock->Advance(60);
    w.StepSeconds(1.1);
    EXPECT_EQ(row._useDimondsNumber->GetText(), "15");
    ASSERT_TRUE(ShopWorld::Tap(row._useDimonsButton));
    EXPECT_EQ(ShopWorld::Diamonds(), 0);
    EXPECT_TRUE(ChestBoxOpen::_instence()->IsShowing());
    EXPECT_EQ(w.SaveJson(ChestDataManage::kSaveFile).size(), 0u);
}

TEST_F(ChestPanel, AccelerationsFollowTheDailyLimitsAndTheCoolDown) {
    Open(0, {{1003, 60, true}});
    ChestBoxLayer& p = Panel();
    EXPECT_EQ(p._reduceTimeText->GetText(), "[2/2]");
    EXPECT_FALSE(p._adImage->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(ShopWorld::Tap(p._reduceButton));
    EXPECT_EQ(ShopWorld::Props(3), 1);
    EXPECT_TRUE(GetRewardNode::_instence->thisLayer->ActiveSelf());
    GetRewardNode::_instence->CloseThisLayer();
    w.StepSeconds(1.1);
    // Covered for five minutes: the countdown shows and the button takes no tap.
    EXPECT_EQ(p._reduceTimeText->GetText(), "[1/2]");
    EXPECT_TRUE(p._buttonMask->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(ShopWorld::Tap(p._reduceButton));
    p.GetProButton();
    EXPECT_EQ(ShopWorld::Props(3), 1);
    EXPECT_EQ(p._refreshTime->GetText(), "05:00");
    // The prop brings the running chest half an hour nearer.
    ChestUnit& row = Row(0);
    const auto ready = row._chestData->ReadyTime();
    ASSERT_TRUE(ShopWorld::Tap(row._usePropButton));
    EXPECT_EQ(row._chestData->ReadyTime().ms, ready.AddMinutes(-30).ms);
    EXPECT_EQ(ShopWorld::Props(3), 0);
    w.StepSeconds(3);
    EXPECT_FALSE(row._usePropButton->IsInteractable()) << "no prop left";

    const struct {
        int taken;
        const char* count;
        bool video;
        bool usable;
    } rows[] = {{2, "[5/5]", true, true}, {6, "[1/5]", true, true}, {7, "", false, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.taken);
        PlayerDataManage::_instance->_save_data._accelerate_number = r.taken;
        PlayerDataManage::_instance->_save_data._accelerate_time.clear();
        p.SetData();
        EXPECT_EQ(p._adImage->GetGameObject()->ActiveSelf(), r.video);
        EXPECT_EQ(p._reduceButton->IsInteractable(), r.usable);
        if (r.usable)
            EXPECT_EQ(p._reduceTimeText->GetText(), r.count);
        else
            EXPECT_EQ(p._reduceText->GetText(), EconomyScreens::UI("Tomorrow"));
    }
    // From the third a day, a video brings the prop.
    PlayerDataManage::_instance->_save_data._accelerate_number = 2;
    p.SetData();
    ASSERT_TRUE(ShopWorld::Tap(p._reduceButton));
    w.StepSeconds(2);
    EXPECT_EQ(ShopWorld::Props(3), 1);
    EXPECT_EQ(PlayerDataManage::_instance->_save_data._accelerate_number, 3);
}

// The other flight, which no opening uses: after its shake the chest grows to full size and
// steps along its curve, stopping nine tenths of the way to its resting point.
TEST_F(ChestPanel, TheOtherFlightStopsNineTenthsAlongItsCurve) {
    Open(0, {});
    ChestBoxOpen& open = *ChestBoxOpen::_instence();
    engine::Transform* box = open._boxIcon->GetTransform();
    box->SetLocalScale({0.5f, 0.5f, 1});
    const engine::Vector2 center{100, 300}, ben{-400, -600};
    const engine::RoutineHandle flight = open.StartCoroutine(open.Baseer(center, ben, 0));
    w.StepSeconds(0.4);
    EXPECT_TRUE(open.IsRunning(flight)) << "the shake first";
    w.StepSeconds(0.6);
    EXPECT_FALSE(open.IsRunning(flight));
    const float t = 0.9f;
    const engine::Vector3 end = engine::Vector3(ben.x, ben.y, 0) * ((1 - t) * (1 - t)) +
                                engine::Vector3(center.x, center.y, 0) * (2 * t * (1 - t)) +
                                open.origePos * (t * t);
    EXPECT_NEAR(box->LocalPosition().x, end.x, 0.01f);
    EXPECT_NEAR(box->LocalPosition().y, end.y, 0.01f);
    EXPECT_FLOAT_EQ(box->LocalScale().x, 1.0f);
}

TEST(ChestPanelSnap, ShortListsSnapToAnEndWithoutAStep) {
    for (int rows : {3, 4, 5}) {
        SCOPED_TRACE(rows);
        std::vector<ShopWorld::Held> held(rows, {1001, 0, false});
        ShopWorld world;
        world.Player(0);
        world.Chests(held);
        world.OpenLobby();
        ASSERT_TRUE(ShopWorld::Tap(testing_support::Menu().menu_buttin[4]->GetTransform()));
        world.StepSeconds(1);
        ChestBoxLayer& p = *ChestBoxLayer::_instenc();
        EXPECT_EQ(p.SnapSteps(), (rows + 1) / 2 - 2);
        const auto target = p._snap->SnapTarget(0.4f);
        ASSERT_TRUE(target.has_value());
        EXPECT_TRUE(*target == 0.0f || *target == 1.0f) << *target;
    }
}

}  // namespace
