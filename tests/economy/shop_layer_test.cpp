// The shop and the prop panel through the UI hit test: the free diamonds claimed and waiting,
// diamond packs granted at a tap and saved, a chest bought with the exact balance and refused with
// one diamond less, props bought by row price, the prop panel's counts and daily video prop,
// and the lobby's prop dot.
#include "economy/shop_layer.h"

#include <gtest/gtest.h>

#include "economy/box_unit.h"
#include "economy/chest_box_open.h"
#include "economy/dimonds_unit.h"
#include "economy/get_reward_group.h"
#include "economy/get_reward_layer.h"
#include "economy/get_reward_node.h"
#include "economy/prop_controlk.h"
#include "economy/prop_unit.h"
#include "economy/shop_data_manage.h"
#include "economy/shop_screens_world.h"
#include "engine/audio/audio_log.h"
#include "host/substitute_sdk.h"
#include "services/row_list.h"

namespace {

using namespace shop_test;
using testing_support::Menu;

// Each test gets a world of its own. The accessors look up the layer and its rows at every call,
// and row indexes start at 0 in the order shown on screen.
class Shop : public ::testing::Test {
  protected:
    // The profile is written before the lobby opens, because the managers read it at their start.
    // The shop is then reached as a player would, by tapping the diamond counter, and half a
    // second passes before it is expected to be shown. The function returns void because
    // ASSERT_TRUE leaves the function it stands in with a plain return.
    void OpenShop(int64_t diamonds, Json more = Json::object()) {
        w.Player(diamonds, std::move(more));
        w.OpenLobby();
        engine::Transform* counter = Menu().GetTransform()->FindDeep("AddDiamonds");
        ASSERT_TRUE(ShopWorld::Tap(counter));
        w.StepSeconds(0.5);
        ASSERT_TRUE(S().IsShown());
    }
    static ShopLayer& S() { return *ShopLayer::_instence(); }
    static BoxUnit& Box(int i) { return *S()._boxUnitList->Unit<BoxUnit>(i); }
    static PropUnit& Prop(int i) { return *S()._proUnitList->Unit<PropUnit>(i); }
    // A grant can leave the reward window open. Taps go through the hit test and meet whatever
    // lies on top, so close it before tapping anything behind it.
    static void CloseRewardPop(ShopWorld& world) {
        GetRewardNode::_instence->CloseThisLayer();
        world.StepSeconds(0.5);
    }
    ShopWorld w;
};

TEST_F(Shop, TheFreeDiamondsAreClaimedOnceAndThenWaitTheirTime) {
    OpenShop(0);
    DimondsUnit& free = *S().FreeRow();
    ASSERT_TRUE(free._buyButton->IsInteractable());
    ASSERT_TRUE(ShopWorld::Tap(free._buyButton));
    EXPECT_EQ(ShopWorld::Diamonds(), 1);
    EXPECT_EQ(ShopDataManage::_instance->_save_data._receive_number, 1);
    // The row brings its button and texts up to date as the game steps, so time is stepped before
    // they are read. The next claim is worth 2, which makes the balance 1 + 2 = 3 further down.
    w.StepSeconds(1.1);
    EXPECT_FALSE(ShopWorld::Tap(free._buyButton)) << "the next claim waits 5 minutes";
    EXPECT_EQ(ShopWorld::Diamonds(), 1);
    EXPECT_EQ(free._timeText->GetText(), "00:05:00");
    EXPECT_EQ(free._dimondsNumber->GetText(), "2");
    // One second more than the wait of 300: at the very second the wait ends a claim is not yet
    // ready.
    w.clock->Advance(301);
    w.StepSeconds(1.1);
    ASSERT_TRUE(ShopWorld::Tap(free._buyButton));
    EXPECT_EQ(ShopWorld::Diamonds(), 3);
    EXPECT_EQ(w.SaveJson(ShopDataManage::kSaveFile).at("_receive_number"), 2);
}

TEST_F(Shop, ADiamondPackIsGrantedAtATapAndSaved) {
    OpenShop(5);
    RowList& rows = *S()._dimondsUnitList;
    ASSERT_EQ(rows.Count(), 1 + 5) << "the free row and the table's five packs";
    // Row 0 is the free one, so the packs are rows 1 to 5 and row i shows packs[i - 1].
    const int64_t packs[] = {60, 300, 680, 1280, 3280};
    for (int i = 1; i < rows.Count(); ++i) {
        DimondsUnit& pack = *rows.Unit<DimondsUnit>(i);
        EXPECT_EQ(pack._dimondsNumber->GetText(), std::to_string(packs[i - 1])) << i;
        EXPECT_FALSE(pack._timeText->GetGameObject()->ActiveSelf()) << i;
    }
    // Opening the shop was a tap as well, so the sounds are counted before the purchase and only
    // the increase is checked.
    const size_t clicks = engine::AudioLog::Of("Audio/Effect/SmallButton").size();
    const size_t chimes = engine::AudioLog::Of("Audio/Effect/Diamond").size();
    DimondsUnit& first = *rows.Unit<DimondsUnit>(1);
    ASSERT_TRUE(ShopWorld::Tap(first._buyButton));
    EXPECT_EQ(ShopWorld::Diamonds(), 65);
    EXPECT_EQ(w.SaveJson("PlayerDataManage.json").at("Diamonds"), 65);
    EXPECT_EQ(engine::AudioLog::Of("Audio/Effect/SmallButton").size(), clicks + 1);
    EXPECT_EQ(engine::AudioLog::Of("Audio/Effect/Diamond").size(), chimes + 1);
    GetRewardGroup& fly = *GetRewardGroup::_instence();
    auto* layer = fly.itemList.at(0)->GetComponent<GetRewardLayer>();
    EXPECT_TRUE(layer->_hidShowLayer->ActiveSelf());
    EXPECT_EQ(layer->allImageList.at(0)->GetSprite(), layer->_SpDimonds)
        << "diamonds fly to the counter";
    // The flight from the first pack is still under way, so this tap on the largest pack must
    // grant nothing. The same button works once two seconds have let the flight land, which shows
    // that the flight and not the row refused it.
    EXPECT_FALSE(ShopWorld::Tap(rows.Unit<DimondsUnit>(5)->_buyButton))
        << "the flight swallows touches until it lands";
    EXPECT_EQ(ShopWorld::Diamonds(), 65);
    // The pack is not a once-only offer, and the free row's claims are untouched.
    w.StepSeconds(2);
    ASSERT_TRUE(ShopWorld::Tap(rows.Unit<DimondsUnit>(5)->_buyButton));
    EXPECT_EQ(ShopWorld::Diamonds(), 65 + 3280);
    EXPECT_EQ(w.SaveJson("PlayerDataManage.json").at("Diamonds"), 65 + 3280);
    EXPECT_EQ(ShopDataManage::_instance->_save_data._receive_number, 0);
}

// The first chest costs 30 diamonds: with 29 it is refused, and the one diamond added later makes
// the balance exact and leaves 0.
TEST_F(Shop, AChestIsBoughtWithTheExactBalanceAndRefusedWithOneDiamondLess) {
    OpenShop(29);
    ASSERT_TRUE(ShopWorld::Tap(S()._boxButton));
    w.Step();
    ASSERT_TRUE(S()._boxLayer->ActiveSelf());
    ASSERT_EQ(S()._boxUnitList->Count(), 4);
    const int before = ShopWorld::Fragments();
    // Refused: the button takes no tap and a press anyway charges and grants nothing.
    EXPECT_FALSE(ShopWorld::Tap(Box(0)._buyButton));
    // Calling the handler directly goes past the disabled button, so this shows that the purchase
    // itself checks the balance and does not lean on the button's state.
    Box(0).OnBuyButton();
    EXPECT_EQ(ShopWorld::Diamonds(), 29);
    EXPECT_EQ(ShopWorld::Fragments(), before);
    EXPECT_FALSE(ChestBoxOpen::_instence()->IsShowing());

    PlayerDataManage::_instance->ChangeDiamondNumber(1);
    // The balance was changed behind the shop's back, so the rows are filled again to let the
    // button follow it before the tap.
    S().SetBoxData();
    ASSERT_TRUE(ShopWorld::Tap(Box(0)._buyButton));
    EXPECT_EQ(ShopWorld::Diamonds(), 0);
    const int granted = ShopWorld::Fragments() - before;
    EXPECT_GE(granted, 3);
    EXPECT_LE(granted, 5) << "chest 1001 gives 3 to 5";
    // The opening shows one card per fragment, so the cards tapped through must equal the growth
    // in fragments, between 3 and 5.
    EXPECT_EQ(w.TapThroughOpening(), granted);
    EXPECT_FALSE(Box(0)._buyButton->IsInteractable()) << "nothing left to pay with";
}

// With 27 diamonds each row but the third can be paid. The first costs 20 and leaves 7, which is
// too little for any of the four, so all the buttons must go dark after a single purchase.
TEST_F(Shop, PropRowsSellByTheirPriceAndRaiseTheLobbysPropDot) {
    OpenShop(27);
    ASSERT_TRUE(ShopWorld::Tap(S()._proButton));
    w.Step();
    // The rows are not in order of prop type: the first sells type 2 and the second type 1. Checks
    // of what was bought have to use the type, not the row index.
    const int kinds[] = {2, 1, 3, 4};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Prop(i)._prop_type, kinds[i]);
        EXPECT_EQ(Prop(i).buyButton->IsInteractable(), i != 2) << "28 for the acceleration";
    }
    EXPECT_FALSE(ShopWorld::Tap(Prop(2).buyButton));
    EXPECT_EQ(ShopWorld::Props(3), 0);
    ASSERT_TRUE(ShopWorld::Tap(Prop(0).buyButton));
    EXPECT_EQ(ShopWorld::Diamonds(), 7);
    EXPECT_EQ(ShopWorld::Props(2), 1);
    EXPECT_TRUE(GetRewardNode::_instence->thisLayer->ActiveSelf());
    // The purchase raises this counter, and the lobby's dot follows it on a later step, hence the
    // Step before the dot is read. Opening the prop panel sets it back to 0, and the dot goes out
    // after one more step.
    EXPECT_EQ(PropControlk::_intance->temp_addnumber, 1);
    w.Step();
    EXPECT_TRUE(Menu().prop_red->ActiveSelf());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Prop(i).buyButton->IsInteractable()) << i;
    // Filling the prop panel clears the dot.
    CloseRewardPop(w);
    // The shop has to be closed first, since the prop button belongs to the lobby and is tapped
    // through the hit test.
    ASSERT_TRUE(ShopWorld::Tap(S()._closeButton));
    w.StepSeconds(0.5);
    ASSERT_TRUE(ShopWorld::Tap(Menu().prop_button->GetTransform()));
    EXPECT_EQ(PropControlk::_intance->temp_addnumber, 0);
    w.Step();
    EXPECT_FALSE(Menu().prop_red->ActiveSelf());
}

TEST_F(Shop, ThePropPanelGivesOneVideoPropADayAndLeadsToTheShopsPropTab) {
    w.Player(0, Json{{"_propdata", Json::array({Json{{"_type", 1}, {"_number", 4}}})}});
    w.OpenLobby();
    PropControlk& panel = *PropControlk::_intance;
    ASSERT_TRUE(ShopWorld::Tap(Menu().prop_button->GetTransform()));
    ASSERT_TRUE(panel.is_open_propplane);
    auto* count = panel.prop_list->Row(0)->GetTransform()->Find("数量");
    EXPECT_EQ(count->GetGameObject()->GetComponent<engine::Text>()->GetText(), "X4");
    ASSERT_TRUE(panel.randomprop_button->GetGameObject()->ActiveInHierarchy());
    // An answer that is no success for this panel's video gives nothing.
    panel.VedioCallBack(2, "RandomProp");
    panel.VedioCallBack(1, "Rotary");
    EXPECT_EQ(PlayerDataManage::_instance->_save_data.ad_prop_time, 1);
    ASSERT_TRUE(ShopWorld::Tap(panel.randomprop_button));
    w.StepSeconds(2);
    int64_t props = 0;
    // Which prop the video gives is drawn at random, so the sum over the four types is checked:
    // the 4 held at the start and 1 more make 5.
    for (int t = 1; t <= 4; ++t) props += ShopWorld::Props(t);
    EXPECT_EQ(props, 5);
    EXPECT_EQ(PlayerDataManage::_instance->_save_data.ad_prop_time, 0);
    EXPECT_FALSE(panel.randomprop_button->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(panel.randomprop_gray_button->GetGameObject()->ActiveSelf());
    // With no video prop left the day's count grants nothing.
    panel.RandomPropTrue();
    props = 0;
    for (int t = 1; t <= 4; ++t) props += ShopWorld::Props(t);
    EXPECT_EQ(props, 5);
    EXPECT_EQ(PlayerDataManage::_instance->_save_data.ad_prop_time, 0);
    CloseRewardPop(w);
    ASSERT_TRUE(ShopWorld::Tap(panel.buyprop_button));
    w.StepSeconds(0.5);
    EXPECT_FALSE(panel.is_open_propplane);
    // ActiveInHierarchy is true only if the parents are active too, so this covers the shop being
    // open as well as its prop tab being chosen.
    EXPECT_TRUE(ShopLayer::_instence()->_proLayer->ActiveInHierarchy());
}

}  // namespace

// A claim the shop refuses (here one whose wait has not run out) pays nothing and reports no
// success.
TEST_F(Shop, ARefusedFreeClaimReportsNoSuccess) {
    OpenShop(0);
    // Counts the recorded TrackEvent calls whose first argument is the success event. The record
    // keeps growing, so the total after the refusal is compared with the 1 left by the paid claim.
    auto successes = [] {
        int n = 0;
        for (const auto& call : host::SubstituteSdk::Find()->CallsOf("TrackEvent"))
            if (call.args[0] == engine::NativeValue(std::string("GetFreeDiamondSuccess"))) ++n;
        return n;
    };
    DimondsUnit& free = *S().FreeRow();
    ASSERT_TRUE(ShopWorld::Tap(free._buyButton));
    EXPECT_EQ(successes(), 1);
    // The day's limit reached, the shop refuses the claim: nothing is paid or reported.
    ShopSave& save = ShopDataManage::_instance->_save_data;
    // Setting the claims received equal to the maximum reaches the daily limit without playing
    // through five waits.
    save._receive_number = save._max_receive_number;
    // Called directly, because the row's button is waiting after the first claim and would take no
    // tap. The success event must depend on the shop having paid, so the count stays at 1 and so
    // do the diamonds.
    free.GetDimandTrue();
    EXPECT_EQ(successes(), 1);
    EXPECT_EQ(ShopWorld::Diamonds(), 1);
}
