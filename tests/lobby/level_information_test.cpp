// The player level panel: opened from the main menu's level button, its six totals are the
// account buffs', the social button adds its buff once, the list has a row per player level,
// the next-level jump holds at the top level, and a closed panel opens again.
#include "lobby/level_information.h"

#include <gtest/gtest.h>

#include "data/player_data_manage.h"
#include "data/read_user_data.h"
#include "lobby/buff_count.h"
#include "lobby/buff_data_manage.h"
#include "lobby/reward_unit.h"
#include "lobby/un_look_people.h"
#include "role_world.h"
#include "services/row_list.h"

namespace {

using namespace lobby_test;
using DataStruct::BuffType;
using testing_support::Menu;

const char* const kLevelButton = "Canvas/MainPlane/topImage/Level";

LevelInformation& Info() {
    return *LevelInformation::_instence();
}

void OpenPanel(RoleWorld& w) {
    w.OpenLobby();
    ASSERT_TRUE(w.Click(kLevelButton));
    w.StepSeconds(1);
    ASSERT_TRUE(Info().thisLayer->ActiveSelf());
}

TEST(LevelInformation, TotalsEqualTheAccountBuffsAndTheSocialBuffIsAddedOnce) {
    RoleWorld w;
    w.Prepare(12, 0, 0, {{DataStruct::RoleType::RIFLEMAN, 1, 0}});
    OpenPanel(w);
    EXPECT_FALSE(Menu().MainPlane->ActiveSelf());
    const std::pair<engine::Text*, BuffType> totals[] = {
        {Info()._goldNumber.Get(), BuffType::UP_GOLD},
        {Info()._expNumber.Get(), BuffType::UP_EXP},
        {Info()._hpNumber.Get(), BuffType::UP_HP},
        {Info()._critNumber.Get(), BuffType::UP_CHANCE},
        {Info()._attackNumber.Get(), BuffType::UP_DAMAGE},
        {Info()._speedNumber.Get(), BuffType::UP_FREQUENCY}};
    auto check = [&] {
        for (const auto& [text, type] : totals) {
            const float f = BuffDataManage::_instance->GetNumberByTypeShow(1, type);
            EXPECT_EQ(text->GetText(), LevelInformation::ProText(f)) << static_cast<int>(type);
            EXPECT_EQ(text->GetColor().g > 0.9f && text->GetColor().r<0.5f, f> 1);
        }
    };
    check();
    EXPECT_EQ(Info()._playerLevel->GetText(), "12");
    EXPECT_FALSE(Info()._faceBookYesImage->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(w.Click(Info()._faceBookButton->GetGameObject()));
    EXPECT_TRUE(w.SaveJson("PlayerDataManage.json").at("is_facebook").get<bool>());
    EXPECT_TRUE(Info()._faceBookYesImage->GetGameObject()->ActiveSelf());
    const auto& held = BuffDataManage::_instance->_buff_list;
    ASSERT_FALSE(held.empty());
    EXPECT_EQ(held.back()->ID, BuffDataManage::kSocialBuff);
    check();
    const size_t count = held.size();
    EXPECT_FALSE(w.Click(Info()._faceBookButton->GetGameObject()));  // no longer pressable
    EXPECT_EQ(BuffDataManage::_instance->_buff_list.size(), count);
}

TEST(LevelInformation, ProTextTakesTheWholePercent) {
    EXPECT_EQ(LevelInformation::ProText(1.0f), "×100%");
    EXPECT_EQ(LevelInformation::ProText(1.15f), "×115%");
    EXPECT_EQ(LevelInformation::ProText(1.25f), "×125%");
}

TEST(LevelInformation, RowsPerLevelWithTheirBadgesAndTheTopLevelJumpHolds) {
    RoleWorld w;
    w.Prepare(40, 0, 0, {{DataStruct::RoleType::RIFLEMAN, 1, 0}});
    OpenPanel(w);
    const int levels = static_cast<int>(ReadUserData::_instance->UserDataList.size());
    ASSERT_EQ(Info()._rows->Count(), levels);
    EXPECT_EQ(Info()._expText->GetText(), "Max");
    int buffs = 0, people = 0;
    for (int i = 0; i < levels; ++i) {
        RewardUnit* row = Info()._rows->Unit<RewardUnit>(i);
        EXPECT_TRUE(row->is_finish);
        EXPECT_FLOAT_EQ(row->_progressLong->FillAmount(), 1);
        ASSERT_TRUE(row->_unitBuff);
        if (row->_unitBuff->GetComponent<BuffCount>()) ++buffs;
        if (row->_unitBuff->GetComponent<UnLookPeople>()) ++people;
    }
    EXPECT_EQ(buffs + people, levels);
    EXPECT_GT(people, 0);
    // The next level's row does not exist at the top: the jump takes the last row.
    ASSERT_TRUE(w.Click(Info()._onLoacaLevel->GetGameObject()));
    w.StepSeconds(1);
    EXPECT_EQ(RoleWorld::AllErrors(), "");
}

TEST(LevelInformation, ClosingReturnsToTheMainScreenAndASecondOpenShowsIt) {
    RoleWorld w;
    w.Prepare(3, 0, 0, {{DataStruct::RoleType::RIFLEMAN, 1, 0}});
    OpenPanel(w);
    const int made = Info()._rows->Made();
    ASSERT_TRUE(w.Click(Info()._closeButton->GetGameObject()));
    w.StepSeconds(1);
    EXPECT_FALSE(Info().thisLayer->ActiveSelf());
    EXPECT_TRUE(Menu().MainPlane->ActiveSelf());
    ASSERT_TRUE(w.Click(kLevelButton));
    w.StepSeconds(1);
    EXPECT_TRUE(Info().thisLayer->ActiveSelf());
    EXPECT_EQ(Info()._rows->Made(), made);  // the rows are refilled, not made again
    // The row above the player's level shows partial progress, those further up none.
    RewardUnit* next = Info()._rows->Unit<RewardUnit>(3);
    EXPECT_FLOAT_EQ(next->_progressLong->FillAmount(), PlayerDataManage::_instance->GetExpPro());
    EXPECT_FLOAT_EQ(Info()._rows->Unit<RewardUnit>(5)->_progressLong->FillAmount(), 0);
}

}  // namespace
