// The air-drop icons in a battle: one icon per buff kind counting the squad's buff time down,
// removal when it runs out, a refresh that rescues a closing icon, and the supply plane.
#include <gtest/gtest.h>

#include "battle_ui/battle_ui_services.h"
#include "battle_ui/gaming_ui_control.h"
#include "battle_ui/ui_air_drop_control.h"
#include "battle_ui/ui_air_drop_item.h"
#include "enemies/item_box_role.h"
#include "support/battle_world.h"

namespace {

class AirDrop : public testing_support::BattleScreenTest {
  protected:
    // Gives the captain a crate buff of that kind and time, as a picked-up crate does.
    void GiveBuff(ItemBoxType type, float seconds) {
        // Assigning replaces the time left instead of adding to it. The null check returns from
        // this helper only, so a test calling it would carry on without the buff.
        auto* role = world.Squad()._captain->GetComponent<ItemBoxRole>();
        ASSERT_NE(role, nullptr);
        role->_all_item_buff[type] = seconds;
    }
    UIAirDropControl& Screen() { return *UIAirDropControl::_intance; }
};

}  // namespace

TEST_F(AirDrop, ASecondCrateOfAKindRefreshesItsOneIconWhichCountsTheBuffDown) {
    // The buff and the icon are separate steps: AddNewDrop gives no buff time, so the time must be
    // there first. Icon 1 goes with ADD_ATTACK, 2 with ADD_DEFENSE and 3 with ADD_SPEED.
    GiveBuff(ItemBoxType::ADD_ATTACK, 20);
    Screen().AddNewDrop(1);
    world.Step(2);
    ASSERT_EQ(Screen().airdrop_list.size(), 1u);
    engine::Ref<UIAirDropItem> icon = Screen().airdrop_list[0];
    EXPECT_EQ(icon->timer_text->GetText().substr(0, 3), "00:");
    world.StepSeconds(0.6);
    EXPECT_TRUE(icon->is_opentip);
    Screen().AddNewDrop(1);
    EXPECT_EQ(Screen().airdrop_list.size(), 1u);
    EXPECT_EQ(icon->anim->GetCurrentAnimatorStateInfo(0).IsName("UpAirDropItem"), true);
    // About 4 s have passed by then, far less than the 20 s of the buff, so the tip closes while
    // its icon stays.
    world.StepSeconds(3.5);
    EXPECT_FALSE(icon->is_opentip) << "the tip closes after 3 s";
    icon->OpenTipPlane();
    EXPECT_TRUE(icon->is_opentip);
    icon->OpenTipPlane();
    EXPECT_FALSE(icon->is_opentip) << "a press on an open tip closes it at once";
}

TEST_F(AirDrop, AnIconWhoseBuffRanOutClosesAndGoes) {
    // No buff is given, so the icon finds no time left and closes by itself.
    Screen().AddNewDrop(3);
    ASSERT_EQ(Screen().airdrop_list.size(), 1u);
    world.StepSeconds(0.5);
    EXPECT_TRUE(Screen().airdrop_list.empty());
}

TEST_F(AirDrop, AnIconRefreshedWhileClosingStaysWithItsNewTime) {
    Screen().AddNewDrop(2);
    engine::Ref<UIAirDropItem> icon = Screen().airdrop_list.at(0);
    // Stops in the middle of closing, the only moment at which a refresh has something to rescue.
    // The next line checks that it was reached.
    world.E().RunUntil([&] { return icon->IsClosing(); }, 60);
    ASSERT_TRUE(icon->IsClosing());
    GiveBuff(ItemBoxType::ADD_DEFENSE, 30);
    Screen().AddNewDrop(2);
    world.StepSeconds(1);
    ASSERT_TRUE(icon);
    EXPECT_EQ(Screen().airdrop_list.size(), 1u);
    // One second after a buff of 30 about 29 remain. The text cuts the fraction off, so 28.9 reads
    // 00:28.
    EXPECT_GT(icon->timer, 25);
    EXPECT_EQ(icon->timer_text->GetText(), "00:" + std::to_string(static_cast<int>(icon->timer)));
}

TEST_F(AirDrop, ThePlaneCrossesAndGameOverClearsIconsAndPlanes) {
    // With 20 s of buff the icon can't run out within this test, so the empty list at the end is
    // the work of GameOver.
    GiveBuff(ItemBoxType::ADD_SPEED, 20);
    Screen().AirPlaneAnimal();
    Screen().AddNewDrop(3);
    EXPECT_EQ(BattleUiCallTrace::Count("PlayEffecctSound", "AirPlane"), 1);
    ASSERT_EQ(Screen().airplane_animal_list.size(), 1u);
    GamingUIControl::_GamingUIControl->GameOver();
    world.Step();
    EXPECT_TRUE(Screen().airdrop_list.empty());
    EXPECT_TRUE(Screen().airplane_animal_list.empty());
}
