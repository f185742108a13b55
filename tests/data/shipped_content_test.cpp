// Every shipped table and localisation file under assets/ loads clean and holds together:
// ids that records refer to exist, and the shapes the game relies on are there. A file that is
// not shipped yet is skipped with a message naming it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

#include "scenes/game_services.h"
#include "data/read_achievement_data.h"
#include "data/read_buff_data.h"
#include "data/read_challenge_stage_data.h"
#include "data/read_chest_data.h"
#include "data/read_event_data.h"
#include "data/read_gift_pakage_data.h"
#include "data/read_mail_data.h"
#include "data/read_monster_data.h"
#include "data/read_roles_data.h"
#include "data/read_roulette_data.h"
#include "data/read_shop_data.h"
#include "data/read_special_stage_data.h"
#include "data/read_stage_data.h"
#include "data/read_task_data.h"
#include "data/read_text_config.h"
#include "data/read_user_data.h"
#include "data/read_weapon_data.h"
#include "data/seven_day_read_data.h"
#include "data/text_file_class.h"
#include "data_world.h"

namespace {

namespace fs = std::filesystem;
using data_test::DataWorld;

fs::path Shipped() {
    return fs::path(SQUAD_ASSETS_DIR);
}

struct TableCase {
    const char* resource;
    std::function<size_t(engine::GameObject*)> load;  // adds the reader, answers its store size
};

template <class Reader, class F>
TableCase Case(const char* resource, F size) {
    return {resource,
            [size](engine::GameObject* go) -> size_t { return size(*go->AddComponent<Reader>()); }};
}

const std::vector<TableCase>& Tables() {
    static const std::vector<TableCase> tables = {
        Case<ReadStageData>("Json/stageData_CH_an", [](auto& r) { return r.stget_list.size(); }),
        Case<ReadMonsterData>("Json/monster_CH_an",
                              [](auto& r) { return r.MomsterDataList.size(); }),
        Case<ReadRolesData>("Json/role", [](auto& r) { return r.RolesDataList.size(); }),
        Case<ReadWeaponData>("Json/weapon", [](auto& r) { return r.WeaponDataList.size(); }),
        Case<ReadUserData>("Json/userData", [](auto& r) { return r.UserDataList.size(); }),
        Case<ReadChestData>("Json/chestData", [](auto& r) { return r.ChestDataList.size(); }),
        Case<ReadGiftPakageData>("Json/packageData",
                                 [](auto& r) { return r.GiftPakageDataList.size(); }),
        Case<ReadShopData>("Json/shopData", [](auto& r) { return r.ShopDataList.size(); }),
        Case<ReadTaskData>("Json/taskData", [](auto& r) { return r.TaskDataList.size(); }),
        Case<ReadAchievementData>("Json/achievementData",
                                  [](auto& r) { return r.AchievementDataList.size(); }),
        Case<ReadEventData>("Json/eventData", [](auto& r) { return r.EventDataList.size(); }),
        Case<ReadMailData>("Json/mailData", [](auto& r) { return r.MailDataList.size(); }),
        Case<ReadRouletteData>("Json/RouletteData",
                               [](auto& r) { return r.RouletteDataList_List.size(); }),
        Case<SevenDayReadData>("Json/SignData", [](auto& r) { return r.SevenDataList.size(); }),
        Case<ReadSpecialStageData>("Json/specialStageData",
                                   [](auto& r) { return r.StageDataList.size(); }),
        Case<ReadChallengeStageData>("Json/ChallengeStageData",
                                     [](auto& r) { return r._challenge_stage_list.size(); }),
        Case<ReadBuffData>("Json/buffData", [](auto& r) { return r.BuffDataList.size(); }),
    };
    return tables;
}

fs::path TableFile(const std::string& resource) {
    return Shipped() / "Resources" / (resource + ".json");
}

engine::EngineConfig ShippedConfig() {
    engine::EngineConfig cfg;
    cfg.logEcho = false;
    cfg.assetsPath = Shipped().string();
    return cfg;
}

class ShippedTable : public ::testing::TestWithParam<size_t> {};

TEST_P(ShippedTable, LoadsWithoutAnError) {
    const TableCase& c = Tables()[GetParam()];
    if (!fs::exists(TableFile(c.resource)))
        GTEST_SKIP() << TableFile(c.resource) << " is not shipped yet";
    engine::Engine engine(ShippedConfig());
    size_t records = c.load(engine::GameObject::Create("reader"));
    EXPECT_TRUE(engine::Debug::Errors().empty()) << c.resource << ":\n" << DataWorld::AllErrors();
    EXPECT_GT(records, 0u) << c.resource << " holds no records";
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedTable, ::testing::Range<size_t>(0, 17),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             std::string name = Tables()[info.param].resource + 5;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

class ShippedText : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedText, ParsesWithOneRowPerTypeAndKey) {
    fs::path file = Shipped() / "StreamingAssets" / GetParam();
    if (!fs::exists(file)) GTEST_SKIP() << file << " is not shipped yet";
    auto table = engine::json::FromJson<DataStruct::TextFileClass>(
        engine::json::Parse(data_test::ReadFile(file)));
    EXPECT_FALSE(table.TextFlieData.empty());
    std::set<std::pair<std::string, std::string>> seen;
    for (const auto& row : table.TextFlieData) {
        EXPECT_TRUE(seen.emplace(row.Type, row.KEY).second)
            << GetParam() << " repeats " << row.Type << "/" << row.KEY;
        EXPECT_FALSE(row.Type.empty() || row.KEY.empty()) << GetParam();
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedText,
                         ::testing::Values("TextFlieData.json", "TextFlieDataSpe.json"),
                         [](const auto& info) {
                             return std::string(info.param).find("Spe") != std::string::npos
                                        ? std::string("Special")
                                        : std::string("Main");
                         });

bool AllShipped(std::string& missing) {
    for (const auto& c : Tables())
        if (!fs::exists(TableFile(c.resource))) missing += TableFile(c.resource).string() + " ";
    for (const char* f : {"TextFlieData.json", "TextFlieDataSpe.json"})
        if (!fs::exists(Shipped() / "StreamingAssets" / f))
            missing += (Shipped() / "StreamingAssets" / f).string() + " ";
    return missing.empty();
}

TEST(ShippedContent, TheWholeServicesObjectStartsClean) {
    std::string missing;
    if (!AllShipped(missing)) GTEST_SKIP() << "not shipped yet: " << missing;
    engine::Engine engine(ShippedConfig());
    GameServices::CreateRoot();
    engine.RunFrames(3);
    EXPECT_TRUE(ReadTextConfig::_instance->IsLoaded());
    EXPECT_TRUE(engine::Debug::Errors().empty()) << DataWorld::AllErrors();
}

TEST(ShippedContent, TablesHoldTogether) {
    std::string missing;
    if (!AllShipped(missing)) GTEST_SKIP() << "not shipped yet: " << missing;
    engine::Engine engine(ShippedConfig());
    GameServices::CreateRoot();
    ASSERT_TRUE(engine::Debug::Errors().empty()) << DataWorld::AllErrors();
    using DataStruct::RoleType;
    const auto& stages = ReadStageData::_instance->stget_list;
    const auto& monsters = ReadMonsterData::_instance->MomsterDataList;
    const auto& chests = ReadChestData::_instance->ChestDataList;

    // Ordinary stages: enough to play, contiguous ids from 1001, every reference present.
    EXPECT_GE(stages.size(), 20u);
    for (size_t i = 0; i < stages.size(); ++i) {
        const auto& s = *stages[i];
        EXPECT_EQ(s.ID, 1001 + static_cast<int>(i)) << "stage at position " << i;
        EXPECT_FALSE(s._time_list.empty()) << "stage " << s.ID << " has no waves";
        for (const auto& group : s._monster_list)
            for (int id : group)
                EXPECT_TRUE(monsters.Contains(id)) << "stage " << s.ID << " monster " << id;
        EXPECT_TRUE(s.BOSS <= 0 || monsters.Contains(s.BOSS))
            << "stage " << s.ID << " boss " << s.BOSS;
        for (int id : s._Event_list)
            EXPECT_TRUE(id <= 0 || ReadEventData::_instance->EventDataList.Contains(id))
                << "stage " << s.ID << " event " << id;
        for (int id : s._Task_list)
            EXPECT_TRUE(ReadTaskData::_instance->TaskDataList.Contains(id))
                << "stage " << s.ID << " task " << id;
        for (int id : s._Reward_list)
            EXPECT_TRUE(id <= 0 || chests.Contains(id)) << "stage " << s.ID << " chest " << id;
        EXPECT_TRUE(std::is_sorted(s._Star_List.begin(), s._Star_List.end())) << "stage " << s.ID;
    }
    for (const auto& sp : ReadSpecialStageData::_instance->StageDataList) {
        EXPECT_TRUE(ReadStageData::_instance->StageDataList.Contains(sp->ID))
            << "special stage " << sp->ID;
        for (const auto& w : sp->_monster_list)
            EXPECT_TRUE(monsters.Contains(w._type)) << "special " << sp->ID;
        for (const auto& w : sp->_boss_list)
            EXPECT_TRUE(monsters.Contains(w._type)) << "special " << sp->ID;
    }
    // Challenge: at least two difficulties of 15 levels.
    std::set<int> difficulties;
    for (const auto& c : ReadChallengeStageData::_instance->_challenge_stage_list) {
        difficulties.insert(c->Difficulty);
        for (const auto& g : c->_monster_list)
            for (int id : g) EXPECT_TRUE(monsters.Contains(id)) << "challenge " << c->ID;
        for (const auto& g : c->_boss_list)
            for (int id : g) EXPECT_TRUE(monsters.Contains(id)) << "challenge " << c->ID;
    }
    EXPECT_GE(difficulties.size(), 2u);
    for (int d : difficulties)
        for (int level = 1; level <= 15; ++level)
            EXPECT_NE(ReadChallengeStageData::_instance->GetStructByLevel(d, level), nullptr)
                << "challenge difficulty " << d << " level " << level;

    // Nine roles with ranks 1 to 100, a weapon for every role and rank, first roles at 0.
    const auto* roles = ReadRolesData::_instance.Get();
    EXPECT_EQ(roles->GetAllRole().size(), 9u);
    for (int t = 1; t <= 9; ++t) {
        std::string noRow, noWeapon;
        for (int rank = 1; rank <= 100; ++rank) {
            if (!roles->GetStaticData(static_cast<RoleType>(t), rank))
                noRow += " " + std::to_string(rank);
            if (ReadWeaponData::_instance->GetStaticData(static_cast<RoleType>(t), rank).ID == -1)
                noWeapon += " " + std::to_string(rank);
        }
        EXPECT_EQ(noRow, "") << "role " << t << " lacks rows of ranks";
        EXPECT_EQ(noWeapon, "") << "role " << t << " lacks weapons of levels";
    }
    EXPECT_FALSE(roles->GetUnlockRole(0).empty());

    // Player levels from 1 without gaps; every buff they grant, and 9001, exists.
    const auto& buffs = ReadBuffData::_instance->BuffDataList;
    size_t levels = ReadUserData::_instance->UserDataList.size();
    for (size_t l = 1; l <= levels; ++l) {
        auto user = ReadUserData::_instance->GetStructData(static_cast<int>(l));
        ASSERT_NE(user, nullptr) << "player level " << l;
        for (int id : user->_buff_list)
            EXPECT_TRUE(id == 0 || buffs.Contains(id)) << "level " << l << " buff " << id;
    }
    EXPECT_TRUE(buffs.Contains(9001));

    // Chests and what names them.
    for (const auto& c : chests)
        EXPECT_TRUE(chests.Contains(c->UP_ID)) << "chest " << c->ID << " upgrades to " << c->UP_ID;
    for (const auto& e : ReadEventData::_instance->EventDataList)
        EXPECT_TRUE(ReadMailData::_instance->MailDataList.Contains(e->RewardContent))
            << "event " << e->ID << " mail";
    for (const auto& t : ReadTaskData::_instance->TaskDataList)
        EXPECT_TRUE(t->TaskID == 0 || ReadTaskData::_instance->TaskDataList.Contains(t->TaskID))
            << "task " << t->ID;
    for (const auto& g : ReadGiftPakageData::_instence->GiftPakageDataList)
        for (const auto& item : g->GiftRewardList)
            EXPECT_TRUE(item.type != 5 || chests.Contains(item.id)) << "gift " << g->ID;
    for (const auto& s : ReadShopData::_instance->GetShopDataByType(2))
        EXPECT_TRUE(chests.Contains(s->Number)) << "shop " << s->ID;
    for (const auto& r : ReadRouletteData::_instence->RouletteDataList_List)
        EXPECT_TRUE(r->type != 5 || chests.Contains(static_cast<int>(r->value)))
            << "roulette " << r->ID;
    EXPECT_EQ(SevenDayReadData::_instence->SevenDataList.size(), 8u);
}

}  // namespace
