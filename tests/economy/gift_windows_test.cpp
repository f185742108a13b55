// The gift windows in the lobby, pressed through the UI hit test: the first-gift button opens
// the four-pack window, its buy button takes the pack once however often it is tapped during
// the close and opens one pop-up; the limited-time window shows only the packs on offer; the
// countdown text and the page snap.
#include <gtest/gtest.h>

#include "data/player_data_manage.h"
#include "economy/exc_gift.h"
#include "economy/gift_contoler.h"
#include "economy/gift_pakage_data_manager.h"
#include "economy/gift_pop.h"
#include "economy/gift_scorll_rect.h"
#include "engine/ui/ui.h"
#include "services/popup_window.h"
#include "services/ui_data_manger.h"
#include "support/lobby_world.h"

namespace {

using namespace testing_support;

// On the shipped packs (four items in pack 1, three or four in the limited ones) and the
// shipped chests they hold.
DataWorld::Tables ShippedPacks() {
    DataWorld::Tables t;
    for (const char* path : {"Resources/Json/packageData.json", "Resources/Json/chestData.json"})
        t[path] = ReadFile(fs::path(SQUAD_ASSETS_DIR) / path);
    return t;
}

struct GiftWorld : LobbyWorld {
    GiftWorld() : LobbyWorld(ShippedPacks()) {
        Profile(1003, 2);
        OpenLobby();
        StepSeconds(1);
    }
};

std::vector<int> Done(LobbyWorld& w) {
    return w.SaveJson(GiftPakageDataManager::kSaveFile)
        .at("_get_gift_list")
        .get<std::vector<int>>();
}

TEST(GiftWindows, TheFourPackTakesItsPackOnceAndShowsItsContents) {
    GiftWorld w;
    ASSERT_TRUE(Menu().first_gift_button->ActiveInHierarchy());
    ASSERT_TRUE(engine::UI::ClickWidget(Menu().first_gift_button->GetTransform()));
    w.StepSeconds(0.5);
    GiftContoler& c = *GiftContoler::_instence;
    ASSERT_EQ(c.fourPopup->GetState(), PopupWindow::State::Open);
    GiftFourUnit& page = *c.giftFourUnit[0];
    EXPECT_EQ(page.title->GetText(), "豪华首充");
    EXPECT_EQ(page.giftUnitList[0]->rewardNumber->GetText(), "x300");
    // Chest 1004 names its own chest in the window.
    EXPECT_EQ(page.giftUnitList[2]->rewardName->GetText(),
              GiftUnit::Text("宝箱名", "宝箱1004名称"));
    const int64_t diamonds = PlayerDataManage::_instance->GetDiamondNumber();
    ASSERT_TRUE(engine::UI::ClickWidget(page.buyButton->GetTransform()));
    engine::UI::ClickWidget(page.buyButton->GetTransform());  // a second tap during the close
    w.StepSeconds(0.6);
    EXPECT_EQ(PlayerDataManage::_instance->GetDiamondNumber(), diamonds + 300);
    EXPECT_EQ(Done(w), std::vector<int>{1});
    GiftPop& pop = *GiftPop::_instence;
    EXPECT_EQ(pop.popup->GetState(), PopupWindow::State::Open);
    int shown = 0;
    for (auto& tile : pop.giftPopUnitList) shown += tile->GetGameObject()->ActiveSelf();
    EXPECT_EQ(shown, 4);
    EXPECT_EQ(pop.giftPopUnitList[1]->number->GetText(), UIDataManger::UnitConversion(8000));
    EXPECT_FALSE(c.fourNode->ActiveSelf());
    ASSERT_TRUE(engine::UI::ClickWidget(pop.ConfirmButton->GetTransform()));
    w.StepSeconds(0.3);
    EXPECT_FALSE(pop.thisLayer->ActiveSelf());
    // Pack 2 waits three days: nothing first is on offer now and the button hides.
    EXPECT_FALSE(Menu().first_gift_button->ActiveSelf());
}

TEST(GiftWindows, ALimitedPackTakenShowsInactiveWhenTheWindowOpensAgain) {
    GiftWorld w;
    ASSERT_TRUE(engine::UI::ClickWidget(Menu().limited_gift_button->GetTransform()));
    w.StepSeconds(1.6);
    ExcGift& e = *ExcGift::_instence;
    for (auto* b : {&e.Preferential_buyButton, &e.SuperValue_buyButton, &e.Crown_buyButton})
        EXPECT_TRUE((*b)->IsInteractable());
    EXPECT_EQ(e.Preferential_timeText->GetText().rfind("限购时间：", 0), 0u);
    ASSERT_TRUE(engine::UI::ClickWidget(e.Preferential_buyButton->GetTransform()));
    w.StepSeconds(0.6);
    EXPECT_EQ(Done(w), std::vector<int>{3});
    ASSERT_TRUE(engine::UI::ClickWidget(GiftPop::_instence->ConfirmButton->GetTransform()));
    w.StepSeconds(0.3);
    ASSERT_TRUE(engine::UI::ClickWidget(Menu().limited_gift_button->GetTransform()));
    w.StepSeconds(0.5);
    EXPECT_FALSE(e.Preferential_buyButton->IsInteractable());
    EXPECT_FALSE(e.Preferential_timeText->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(e.SuperValue_buyButton->IsInteractable());
    EXPECT_TRUE(e.Crown_buyButton->IsInteractable());
    // An inactive button takes no press.
    EXPECT_FALSE(engine::UI::ClickWidget(e.Preferential_buyButton->GetTransform()));
}

TEST(GiftWindows, ThePackNotOnOfferOpensNoPopUp) {
    GiftWorld w;
    ASSERT_TRUE(engine::UI::ClickWidget(Menu().first_gift_button->GetTransform()));
    w.StepSeconds(0.5);
    GiftContoler& c = *GiftContoler::_instence;
    // The pack is taken elsewhere while the window is open: the manager refuses it.
    ASSERT_TRUE(GiftPakageDataManager::_instence->GetReward(1));
    ASSERT_TRUE(engine::UI::ClickWidget(c.giftFourUnit[0]->buyButton->GetTransform()));
    w.StepSeconds(0.6);
    EXPECT_FALSE(GiftPop::_instence->popup->IsShown());
    EXPECT_EQ(Done(w), std::vector<int>{1});
}

TEST(GiftWindows, CountdownTextAndPageSnap) {
    using engine::TimeSpan;
    EXPECT_EQ(GiftContoler::TimeStr(TimeSpan::FromSeconds(86400)), "限购时间：24:00:00");
    EXPECT_EQ(GiftContoler::TimeStr(TimeSpan::FromSeconds(3 * 3600 + 5 * 60 + 9)),
              "限购时间：03:05:09");
    EXPECT_EQ(GiftContoler::TimeStr(TimeSpan::FromSeconds(-5)), "限购时间：00:00:00");
    struct Case {
        float v;
        int n;
        std::optional<float> to;
    };
    const Case cases[] = {{0, 2, std::nullopt}, {1, 3, std::nullopt},   {0.5f, 2, 1.0f},
                          {0.49f, 2, 0.0f},     {0.66f, 3, 1.0f},       {0.33f, 3, 0.0f},
                          {0.4f, 3, 0.5f},      {0.4f, 1, std::nullopt}};
    for (const auto& k : cases) EXPECT_EQ(GiftScorllRect::SnapTarget(k.v, k.n), k.to) << k.v;
}

TEST(GiftWindows, KindOneWithNothingOnOfferShowsNoWindowAndHidesTheMask) {
    GiftWorld w;
    ASSERT_TRUE(GiftPakageDataManager::_instence->GetReward(1));
    GiftContoler& c = *GiftContoler::_instence;
    c.ShowThisLayer(1);
    EXPECT_FALSE(c.fourNode->ActiveSelf());
    EXPECT_FALSE(c.firstNode->ActiveSelf());
    w.StepSeconds(0.3);
    EXPECT_FALSE(c.mask->GetGameObject()->ActiveSelf());
}

}  // namespace
