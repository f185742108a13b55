// Account buffs: rebuilt from the player level and the social-link flag, applied in order.
#include "lobby/buff_data_manage.h"

#include <gtest/gtest.h>

#include "data/player_data_manage.h"
#include "support/data_world.h"

namespace {

using DataStruct::BuffType;
using testing_support::DataWorld;

// Level 1 grants nothing; 2 two damage percents (10, 20); 3 a flat HP 50, then an HP percent
// 10; 4 a fire-rate percent 25.
DataWorld::Tables BuffTables() {
    // Buff lists IDs separated by "|", and "0" stands for none. Buff 9001 is in no level's list;
    // it comes only with the social link.
    return {
        {"Resources/Json/buffData.json",
         R"({"buffData":[{"ID":1,"Type":4,"UpType":1,"UpNumber":10},{"ID":2,"Type":4,"UpType":1,"UpNumber":20},)"
         R"({"ID":3,"Type":1,"UpType":2,"UpNumber":50},{"ID":4,"Type":1,"UpType":1,"UpNumber":10},)"
         R"({"ID":5,"Type":5,"UpType":1,"UpNumber":25},{"ID":9001,"Type":2,"UpType":1,"UpNumber":10}]})"},
        {"Resources/Json/userData.json",
         R"({"userData":[{"ID":1,"Level":1,"Exp":0,"Buff":"0"},{"ID":2,"Level":2,"Exp":10,"Buff":"1|2"},)"
         R"({"ID":3,"Level":3,"Exp":10,"Buff":"3|4"},{"ID":4,"Level":4,"Exp":10,"Buff":"5"}]})"}};
}

BuffDataManage& Buffs() {
    return *BuffDataManage::_instance;
}

void AtLevel(int level) {
    // Writes the level straight into the save, past the experience path, so the rebuild has to be
    // called by hand.
    PlayerDataManage::_instance->_save_data.Level = level;
    Buffs().UpdateBuff();
}

// The IDs in list order, which is the order the buffs are applied in.
std::vector<int> Held() {
    std::vector<int> ids;
    for (const auto& b : Buffs()._buff_list) ids.push_back(b->ID);
    return ids;
}

TEST(BuffDataManage, ALevelWithoutBuffsHoldsNoneAndChangesNothing) {
    DataWorld w(BuffTables());
    w.Launch();
    AtLevel(1);
    EXPECT_TRUE(Buffs()._buff_list.empty());
    EXPECT_EQ(Buffs().GetNumberByType(123.0f, BuffType::UP_DAMAGE, 1), 123.0f);
}

TEST(BuffDataManage, BuffsApplyByTypeAndAddTypeInOrder) {
    DataWorld w(BuffTables());
    w.Launch();
    // Buffs accumulate: level 4 lists only buff 5 but also holds those of levels 2 and 3.
    AtLevel(4);
    EXPECT_EQ(Held(), (std::vector<int>{1, 2, 3, 4, 5}));
    struct Case {
        float value;
        BuffType type;
        int addType;  // 0: the shown factor
        float expected;
    };
    // Damage is 100 * 1.1 * 1.2 = 132, where adding the percents would give 130. Fire rate turns
    // an interval of 1 into 1 / 1.25 = 0.8 but shows as 1.25. A call applies one add type, so the
    // HP rows chain by hand: 1000 + 50 = 1050, then 1050 * 1.1 = 1155. Gold stays at 10 because
    // 9001 is not held.
    const Case cases[] = {
        {100, BuffType::UP_DAMAGE, 1, 132},       // percents compound
        {100, BuffType::UP_DAMAGE, 2, 100},       // no flat damage buff
        {1.0f, BuffType::UP_FREQUENCY, 1, 0.8f},  // divides the interval
        {1.0f, BuffType::UP_FREQUENCY, 0, 1.25f}, {1000, BuffType::UP_HP, 2, 1050},
        {1050, BuffType::UP_HP, 1, 1155},         {1, BuffType::UP_HP, 0, 1.1f},
        {10, BuffType::UP_GOLD, 1, 10},
    };
    for (const auto& c : cases) {
        float got = c.addType == 0 ? Buffs().GetNumberByTypeShow(c.value, c.type)
                                   : Buffs().GetNumberByType(c.value, c.type, c.addType);
        // Near 1155 neighbouring floats lie further apart than this tolerance, so that row has to
        // match exactly.
        EXPECT_NEAR(got, c.expected, 1e-4f) << static_cast<int>(c.type) << "/" << c.addType;
    }
}

TEST(BuffDataManage, TheSocialLinkAddsItsBuffLast) {
    DataWorld w(BuffTables());
    w.Launch();
    // Set before AtLevel, because the flag takes effect only when UpdateBuff rebuilds the list.
    PlayerDataManage::_instance->_save_data.is_facebook = true;
    AtLevel(2);
    EXPECT_EQ(Held(), (std::vector<int>{1, 2, 9001}));
    EXPECT_NEAR(Buffs().GetNumberByType(100, BuffType::UP_GOLD, 1), 110.0f, 1e-4f);
    PlayerDataManage::_instance->_save_data.is_facebook = false;
    Buffs().UpdateBuff();
    EXPECT_EQ(Held(), (std::vector<int>{1, 2}));
    Buffs().DeleteBuff(1);
    // Deleting an ID that is not held leaves the list alone, and so does adding 0 below, the
    // table's mark for no buff.
    Buffs().DeleteBuff(77);
    EXPECT_EQ(Held(), (std::vector<int>{2}));
    Buffs().AddBuff(0);
    EXPECT_EQ(Held(), (std::vector<int>{2}));
}

TEST(BuffDataManage, TheProfileRebuildsBuffsAtStartAndOnEveryLevelUp) {
    DataWorld w(BuffTables());
    // Written before Launch so that the profile loads it; nothing in this test calls UpdateBuff
    // itself.
    w.WriteSave("PlayerDataManage.json", R"({"Level":2})");
    w.Launch();
    EXPECT_EQ(Held(), (std::vector<int>{1, 2}));
    // Ten points are exactly what the table asks for one level, so the profile goes from 2 to 3
    // and no further.
    PlayerDataManage::_instance->ChangeExpNumber(10);
    EXPECT_EQ(PlayerDataManage::_instance->GetPlayerLevel(), 3);
    EXPECT_EQ(Held(), (std::vector<int>{1, 2, 3, 4}));
}

}  // namespace
