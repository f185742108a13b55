// Every shipped table and localisation file under assets/ loads clean and holds together:
// ids that records refer to exist, and the shapes the game relies on are there. The tables are
// the ones the assets hold; a table the game reads that is not shipped fails, as does a shipped
// table that no reader reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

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
#include "scenes/game_services.h"
#include "support/data_world.h"

namespace {

namespace fs = std::filesystem;
using testing_support::DataWorld;

// SQUAD_ASSETS_DIR has to be defined by the build as a path to the assets folder. This helper also
// runs while tests are being registered, so it must not depend on a running engine.
fs::path Shipped() {
    return fs::path(SQUAD_ASSETS_DIR);
}

// Adds the reader of a table to an object and answers how many records it holds.
using LoadTable = std::function<size_t(engine::GameObject*)>;

// Pairs the reader's resource name with a loader, in the shape the map below takes as an entry.
// The loader asks for the size straight after AddComponent and runs no frame in between, so a
// reader has to fill its list while it is being added; one that loaded later would be counted as
// empty.
template <class Reader, class F>
std::pair<std::string, LoadTable> Case(F size) {
    // The callable is captured by value because the returned std::function lives on after this
    // call's parameter is gone.
    return {Reader::kResource,
            [size](engine::GameObject* go) -> size_t { return size(*go->AddComponent<Reader>()); }};
}

// The game's table readers by the resource they read.
const std::map<std::string, LoadTable>& Readers() {
    // Built once on the first call and shared by the tests after that. The map is keyed by
    // resource, so if two readers named the same one only a single entry would remain. A new
    // reader needs an entry here, or its shipped table is reported as read by nobody.
    static const std::map<std::string, LoadTable> readers = {
        Case<ReadStageData>([](auto& r) { return r.stget_list.size(); }),
        Case<ReadMonsterData>([](auto& r) { return r.MomsterDataList.size(); }),
        Case<ReadRolesData>([](auto& r) { return r.RolesDataList.size(); }),
        Case<ReadWeaponData>([](auto& r) { return r.WeaponDataList.size(); }),
        Case<ReadUserData>([](auto& r) { return r.UserDataList.size(); }),
        Case<ReadChestData>([](auto& r) { return r.ChestDataList.size(); }),
        Case<ReadGiftPakageData>([](auto& r) { return r.GiftPakageDataList.size(); }),
        Case<ReadShopData>([](auto& r) { return r.ShopDataList.size(); }),
        Case<ReadTaskData>([](auto& r) { return r.TaskDataList.size(); }),
        Case<ReadAchievementData>([](auto& r) { return r.AchievementDataList.size(); }),
        Case<ReadEventData>([](auto& r) { return r.EventDataList.size(); }),
        Case<ReadMailData>([](auto& r) { return r.MailDataList.size(); }),
        Case<ReadRouletteData>([](auto& r) { return r.RouletteDataList_List.size(); }),
        Case<SevenDayReadData>([](auto& r) { return r.SevenDataList.size(); }),
        Case<ReadSpecialStageData>([](auto& r) { return r.StageDataList.size(); }),
        Case<ReadChallengeStageData>([](auto& r) { return r._challenge_stage_list.size(); }),
        Case<ReadBuffData>([](auto& r) { return r.BuffDataList.size(); }),
    };
    return readers;
}

// The names of the JSON files of a folder of the shipped assets, without ".json", sorted.
std::vector<std::string> ShippedJson(const fs::path& folder) {
    std::vector<std::string> names;
    // A missing folder gives an empty list instead of the exception directory_iterator would
    // throw. That matters because the list is also built during test registration, outside any
    // test that could report the exception.
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().extension() == ".json")
                names.push_back(entry.path().stem().string());
    // Directory iteration has no defined order, so sorting keeps the order of the generated tests
    // the same on each machine.
    std::sort(names.begin(), names.end());
    return names;
}

// The shipped tables as resources ("Json/role").
std::vector<std::string> ShippedTables() {
    std::vector<std::string> out;
    // The prefix makes the names comparable with the readers' kResource: the file role.json
    // becomes "Json/role". The suite below cuts these five characters off again with substr(5).
    for (const auto& name : ShippedJson(Shipped() / "Resources" / "Json"))
        out.push_back("Json/" + name);
    return out;
}

// The localisation files the game reads: the main one and the special languages' one.
const std::vector<std::string>& TextFiles() {
    // These names carry their extension, since they are joined to the StreamingAssets folder and
    // checked as they are. ShippedJson, by contrast, strips the extension.
    static const std::vector<std::string> files = {ReadTextConfig::FileOf(DeviceLanguage::Chinese),
                                                   ReadTextConfig::FileOf(DeviceLanguage::Korean)};
    return files;
}

// Points an engine at the real assets folder. Echo is off because the tests read the logged errors
// back through engine::Debug and print them in their own failure messages.
engine::EngineConfig ShippedConfig() {
    engine::EngineConfig cfg;
    cfg.logEcho = false;
    cfg.assetsPath = Shipped().string();
    return cfg;
}

// GoogleTest accepts only letters, digits and underscores in the names of parameterised tests, so
// "a-b" becomes "a_b". Two files whose names differ only in such characters would end up with the
// same test name, which GoogleTest refuses. The cast is needed because std::isalnum is undefined
// for negative char values.
std::string TestName(std::string text) {
    for (char& ch : text)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return text;
}

// Compares the two sets in both directions, by name only and without an engine. EXPECT is used
// throughout so that one run lists each mismatch instead of stopping at the first.
TEST(ShippedContent, EveryTableTheGameReadsIsShippedAndEveryShippedTableIsRead) {
    const std::vector<std::string> shipped = ShippedTables();
    for (const auto& [resource, load] : Readers())
        EXPECT_TRUE(std::count(shipped.begin(), shipped.end(), resource))
            << resource << " is not shipped under " << Shipped() / "Resources";
    for (const auto& resource : shipped)
        EXPECT_TRUE(Readers().count(resource)) << resource << " is shipped but no reader reads it";
    for (const auto& file : TextFiles())
        EXPECT_TRUE(fs::exists(Shipped() / "StreamingAssets" / file)) << file << " is not shipped";
}

// The parameter is a resource name such as "Json/role". The fixture keeps no state; each case
// builds its own engine.
class ShippedTable : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedTable, LoadsWithoutAnError) {
    auto reader = Readers().find(GetParam());
    // Has to be fatal, because the end iterator would otherwise be dereferenced two lines further
    // down.
    ASSERT_NE(reader, Readers().end()) << GetParam() << " has no reader";
    // The engine carries the assets path, so it must exist before the reader's object is created
    // and the table is loaded.
    engine::Engine engine(ShippedConfig());
    size_t records = reader->second(engine::GameObject::Create("reader"));
    EXPECT_TRUE(engine::Debug::Errors().empty()) << GetParam() << ":\n" << DataWorld::AllErrors();
    // A table with an empty list can load without logging anything, so the count is checked
    // separately from the errors.
    EXPECT_GT(records, 0u) << GetParam() << " holds no records";
}

// The values come from the folder itself, so a newly added table gets its own test without an edit
// here. "Json/role" gives the test name "role".
INSTANTIATE_TEST_SUITE_P(Shipped, ShippedTable, ::testing::ValuesIn(ShippedTables()),
                         [](const auto& info) { return TestName(info.param.substr(5)); });

class ShippedText : public ::testing::TestWithParam<std::string> {};

// Parses the file directly, with no engine or ReadTextConfig involved. The parameter has no
// extension, so it is added back here.
TEST_P(ShippedText, ParsesWithOneRowPerTypeAndKey) {
    fs::path file = Shipped() / "StreamingAssets" / (GetParam() + ".json");
    auto table = engine::json::FromJson<DataStruct::TextFileClass>(
        engine::json::Parse(testing_support::ReadFile(file)));
    EXPECT_FALSE(table.TextFlieData.empty());
    std::set<std::pair<std::string, std::string>> seen;
    for (const auto& row : table.TextFlieData) {
        // emplace answers false in second when the pair is already in the set. The pair counts as
        // a whole: the same KEY under two different Types is accepted.
        EXPECT_TRUE(seen.emplace(row.Type, row.KEY).second)
            << GetParam() << " repeats " << row.Type << "/" << row.KEY;
        EXPECT_FALSE(row.Type.empty() || row.KEY.empty()) << GetParam();
    }
}

// Covers each JSON file in the folder, not just the two that TextFiles names.
INSTANTIATE_TEST_SUITE_P(Shipped, ShippedText,
                         ::testing::ValuesIn(ShippedJson(Shipped() / "StreamingAssets")),
                         [](const auto& info) { return TestName(info.param); });

TEST(ShippedContent, TheWholeServicesObjectStartsClean) {
    engine::Engine engine(ShippedConfig());
    GameServices::CreateRoot();
    // Running a few frames brings out errors that are logged after creation, once the services'
    // objects are being updated.
    engine.RunFrames(3);
    EXPECT_TRUE(ReadTextConfig::_instance->IsLoaded());
    EXPECT_TRUE(engine::Debug::Errors().empty()) << DataWorld::AllErrors();
}

TEST(ShippedContent, TablesHoldTogether) {
    engine::Engine engine(ShippedConfig());
    GameServices::CreateRoot();
    // Fatal, because a table that failed to load would leave its store empty, and the checks below
    // would then report a flood of missing ids that hide the real cause.
    ASSERT_TRUE(engine::Debug::Errors().empty()) << DataWorld::AllErrors();
    using DataStruct::RoleType;
    const auto& stages = ReadStageData::_instance->stget_list;
    const auto& monsters = ReadMonsterData::_instance->MomsterDataList;
    const auto& chests = ReadChestData::_instance->ChestDataList;

    // Ordinary stages: enough to play, contiguous ids from 1001, every reference present.
    EXPECT_GE(stages.size(), 20u);
    // The position counts as well as the id: index 0 must hold 1001 and index 19 must hold 1020,
    // so a gap, a duplicate or a swapped pair of rows fails.
    for (size_t i = 0; i < stages.size(); ++i) {
        const auto& s = *stages[i];
        EXPECT_EQ(s.ID, 1001 + static_cast<int>(i)) << "stage at position " << i;
        EXPECT_FALSE(s._time_list.empty()) << "stage " << s.ID << " has no waves";
        for (const auto& group : s._monster_list)
            for (int id : group)
                EXPECT_TRUE(monsters.Contains(id)) << "stage " << s.ID << " monster " << id;
        // Zero or below is accepted as no boss; a positive value must be a monster id. Events and
        // rewards below follow the same rule.
        EXPECT_TRUE(s.BOSS <= 0 || monsters.Contains(s.BOSS))
            << "stage " << s.ID << " boss " << s.BOSS;
        for (int id : s._Event_list)
            EXPECT_TRUE(id <= 0 || ReadEventData::_instance->EventDataList.Contains(id))
                << "stage " << s.ID << " event " << id;
        // Unlike events and rewards, task ids have no value that means none, so a 0 in this list
        // is looked up like any other id.
        for (int id : s._Task_list)
            EXPECT_TRUE(ReadTaskData::_instance->TaskDataList.Contains(id))
                << "stage " << s.ID << " task " << id;
        for (int id : s._Reward_list)
            EXPECT_TRUE(id <= 0 || chests.Contains(id)) << "stage " << s.ID << " chest " << id;
        // Equal neighbours pass: 10, 50, 50 is accepted and 50, 10 is not. An empty list passes
        // too.
        EXPECT_TRUE(std::is_sorted(s._Star_List.begin(), s._Star_List.end())) << "stage " << s.ID;
    }
    for (const auto& sp : ReadSpecialStageData::_instance->StageDataList) {
        // A special stage shares its ID with an ordinary stage, so adding one requires the
        // ordinary row as well.
        EXPECT_TRUE(ReadStageData::_instance->StageDataList.Contains(sp->ID))
            << "special stage " << sp->ID;
        // In these weighted entries _type holds the monster id.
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
    // Goes over the difficulty values found in the table, whatever they are, so a third difficulty
    // must also bring its levels 1 to 15.
    for (int d : difficulties)
        for (int level = 1; level <= 15; ++level)
            EXPECT_NE(ReadChallengeStageData::_instance->GetStructByLevel(d, level), nullptr)
                << "challenge difficulty " << d << " level " << level;

    // Nine roles with ranks 1 to 100, a weapon for every role and rank, first roles at 0.
    const auto* roles = ReadRolesData::_instance.Get();
    EXPECT_EQ(roles->GetAllRole().size(), 9u);
    for (int t = 1; t <= 9; ++t) {
        // Missing ranks are gathered into one string per role, so a role without ranks 4 and 7
        // gives a single failure showing " 4 7" instead of one per rank.
        std::string noRow, noWeapon;
        for (int rank = 1; rank <= 100; ++rank) {
            if (!roles->GetStaticData(static_cast<RoleType>(t), rank))
                noRow += " " + std::to_string(rank);
            // The role lookup answers null on a miss, but the weapon lookup returns a record by
            // value and marks the miss with ID -1.
            if (ReadWeaponData::_instance->GetStaticData(static_cast<RoleType>(t), rank).ID == -1)
                noWeapon += " " + std::to_string(rank);
        }
        EXPECT_EQ(noRow, "") << "role " << t << " lacks rows of ranks";
        EXPECT_EQ(noWeapon, "") << "role " << t << " lacks weapons of levels";
    }
    EXPECT_FALSE(roles->GetUnlockRole(0).empty());

    // Player levels from 1 without gaps; every buff they grant, and 9001, exists.
    const auto& buffs = ReadBuffData::_instance->BuffDataList;
    // The row count serves as the upper bound, which is enough to find gaps and duplicates: with
    // levels 1, 2 and 4 there are three rows, and the lookup of level 3 fails.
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
    // An event's RewardContent is the id of a mail, not of a reward.
    for (const auto& e : ReadEventData::_instance->EventDataList)
        EXPECT_TRUE(ReadMailData::_instance->MailDataList.Contains(e->RewardContent))
            << "event " << e->ID << " mail";
    // TaskID refers to another record of the same table; 0 means it names none.
    for (const auto& t : ReadTaskData::_instance->TaskDataList)
        EXPECT_TRUE(t->TaskID == 0 || ReadTaskData::_instance->TaskDataList.Contains(t->TaskID))
            << "task " << t->ID;
    // Only rewards of type 5 carry a chest id; the ids of other types are not looked up. The
    // roulette check below applies the same rule to its value column.
    for (const auto& g : ReadGiftPakageData::_instence->GiftPakageDataList)
        for (const auto& item : g->GiftRewardList)
            EXPECT_TRUE(item.type != 5 || chests.Contains(item.id)) << "gift " << g->ID;
    // For shop rows of type 2, Number is a chest id.
    for (const auto& s : ReadShopData::_instance->GetShopDataByType(2))
        EXPECT_TRUE(chests.Contains(s->Number)) << "shop " << s->ID;
    for (const auto& r : ReadRouletteData::_instence->RouletteDataList_List)
        EXPECT_TRUE(r->type != 5 || chests.Contains(static_cast<int>(r->value)))
            << "roulette " << r->ID;
    EXPECT_EQ(SevenDayReadData::_instence->SevenDataList.size(), 8u);
}

}  // namespace
