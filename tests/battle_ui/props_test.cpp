// The prop buttons in a battle of stage 1001: spending the last bomb, its cooldown countdown
// on game time, and the air drop's crate call.
#include <gtest/gtest.h>

#include "battle_ui/battle_ui_services.h"
#include "battle_ui/gaming_prop_control.h"
#include "battle_ui/gaming_ui_control.h"
#include "battle_ui/ui_air_drop_control.h"
#include "battle_ui/ui_air_drop_item.h"
#include "battle_ui/ui_build.h"
#include "enemies/enemy_spwan_manager.h"
#include "enemies/item_box.h"
#include "enemies/item_box_manager.h"
#include "engine/render/material.h"
#include "engine/ui/ui_all.h"
#include "support/battle_world.h"

namespace {

// The buttons are driven as a player would, by clicking the icon, and read back from the widgets
// themselves. Stock lives in the profile and the widgets show it only after SetData, so a test
// sets its stock first and looks at a button afterwards.
class Props : public testing_support::BattleScreenTest {
  protected:
    void SetStock(int type, int64_t n) {
        // ChangePropNumber takes a difference: to get from 5 to 1 it is given -4.
        world.Profile().ChangePropNumber(type, n - world.Profile().GetPropNumber(type));
        GamingPropControl::_imstance->SetData();
    }
    engine::GameObject* Button(const char* name) {
        return UiBuild::Child(GamingUIControl::_GamingUIControl->GetGameObject(),
                              std::string("UIRoot/PropPlane/") + name);
    }
    // Reads the label even while the countdown object is hidden, which the bomb test needs because
    // its cooldown runs on unseen.
    std::string CdText(const char* name) {
        return UiBuild::ChildText(Button(name), "冷却倒计时/时间")->GetText();
    }
    // True only when the icon is both drawn grey and closed to presses. A false answer says that
    // at least one of the two does not hold, not that both are undone.
    bool Grey(const char* name) {
        auto* icon = UiBuild::Child(Button(name), "图标");
        return icon->GetComponent<engine::Image>()->GetMaterial()->GetFloat("_BlackOrWhite") == 1 &&
               !icon->GetComponent<engine::Button>()->Interactable();
    }
    engine::UIClickResult Press(const char* name) {
        return engine::UI::ClickWidget(UiBuild::Child(Button(name), "图标")->GetTransform());
    }
};

}  // namespace

TEST_F(Props, TheLastBombIsSpentKillsAndCoolsDownOnGameTime) {
    SetStock(1, 1);
    world.StepSeconds(4);  // let the first enemies come
    // Both counts are taken before the press; the bomb changes them.
    const int kills = world.Stage().GetKillNumber();
    const int alive = EnemySpwanManager::_instance->_life_number;
    ASSERT_FALSE(Grey("Bomb"));
    {
        auto r = Press("Bomb");
        ASSERT_TRUE(r) << r.reason;
    }
    EXPECT_EQ(world.Profile().GetPropNumber(1), 0);
    EXPECT_EQ(BattleUiCallTrace::Count("LogEvent", "Use_Item_Bomb"), 1);
    EXPECT_TRUE(Grey("Bomb"));
    EXPECT_FALSE(UiBuild::Child(Button("Bomb"), "冷却倒计时")->ActiveSelf())
        << "no countdown shown for an empty bomb stock";
    world.StepSeconds(0.5);
    ASSERT_GT(alive, 0);
    EXPECT_GT(world.Stage().GetKillNumber(), kills) << "the bomb kills what it reaches";
    // Whole seconds are rounded down, so 29.5 s left reads 29.
    EXPECT_EQ(CdText("Bomb"), "00:29 S");

    // A pause holds the countdown.
    GamingUIControl::_GamingUIControl->StopGame();
    // Game time still runs until the pause window has opened, so the text to hold is read only
    // after this wait.
    world.StepSeconds(0.5);
    const std::string held = CdText("Bomb");
    world.StepSeconds(3);
    EXPECT_EQ(CdText("Bomb"), held);
    GamingUIControl::_GamingUIControl->ContinueGame();

    // With the half second before the pause this makes at least 30 s of game time, so the cooldown
    // is over and only the empty stock keeps the button grey.
    world.StepSeconds(29.5);
    EXPECT_EQ(CdText("Bomb"), "00:00 S");
    EXPECT_TRUE(Grey("Bomb")) << "still empty";
    EXPECT_FALSE(Press("Bomb"));
}

TEST_F(Props, AStockedSlowDownShowsItsCountdownAndIsUsableAgainAfterThirtySeconds) {
    // Two in stock leave one after the press, and a button with stock left does show its
    // countdown.
    SetStock(2, 2);
    ASSERT_TRUE(Press("SlowDown"));
    EXPECT_TRUE(UiBuild::Child(Button("SlowDown"), "冷却倒计时")->ActiveSelf());
    world.StepSeconds(0.2);
    EXPECT_EQ(CdText("SlowDown"), "00:29 S");
    // 29.2 s in, the remaining 0.8 s already reads as zero although the button is not free yet;
    // the next wait passes 30 s.
    world.StepSeconds(29);
    EXPECT_EQ(CdText("SlowDown"), "00:00 S");
    world.StepSeconds(1.2);
    EXPECT_FALSE(Grey("SlowDown"));
    EXPECT_FALSE(UiBuild::Child(Button("SlowDown"), "冷却倒计时")->ActiveSelf());
}

TEST_F(Props, TheAirDropCallsItsCrateSevenToNineSecondsLater) {
    SetStock(4, 1);
    // A reference to the live list, so its size follows the spawner; the old size has to be
    // copied.
    auto& boxes = ItemBoxManager::_instance->_item_box_list;
    const size_t before = boxes.size();
    ASSERT_TRUE(Press("Airdrop"));
    EXPECT_EQ(BattleUiCallTrace::Count("LogEvent", "Use_Item_Airdrop"), 1);
    // 6.9 s is just short of the earliest arrival and the next wait ends at 9.1 s, just past the
    // latest, so the test holds for any delay between.
    world.StepSeconds(6.9);
    EXPECT_TRUE(EnemySpwanManager::_instance->IsInvoking("InitRandomItemBox"));
    EXPECT_EQ(boxes.size(), before);
    world.StepSeconds(2.2);
    EXPECT_FALSE(EnemySpwanManager::_instance->IsInvoking("InitRandomItemBox"));
    ASSERT_EQ(boxes.size(), before + 1) << "the crate has come";

    // Its buff, once picked up, shows an icon that counts the buff's time down.
    auto* crate = boxes.back()->GetComponent<ItemBox>();
    ASSERT_NE(crate, nullptr);
    // Called directly, so the captain does not have to walk to the crate.
    crate->AddBUFF();
    world.StepSeconds(0.5);
    auto& icons = UIAirDropControl::_intance->airdrop_list;
    ASSERT_EQ(icons.size(), 1u);
    // The buff's full length is not assumed: a first reading is kept and only the two seconds
    // after it are measured.
    const float first = icons[0]->timer;
    EXPECT_GT(first, 0);
    world.StepSeconds(2);
    EXPECT_NEAR(icons[0]->timer, first - 2, 0.15);
}

TEST_F(Props, AnEmptyStockIsGreyWithoutCountdownAndCannotBePressed) {
    // The three types belong to the bomb, the slow-down and the air drop, in the order of the
    // names below.
    for (int t : {1, 2, 4}) SetStock(t, 0);
    for (const char* b : {"Bomb", "SlowDown", "Airdrop"}) {
        EXPECT_TRUE(Grey(b)) << b;
        EXPECT_FALSE(UiBuild::Child(Button(b), "冷却倒计时")->ActiveSelf()) << b;
        EXPECT_FALSE(Press(b)) << b;
    }
}
