// The role service: first-run ownership, paid level-up and advance, unlocks, fragments,
// upgrade gains, the guide loan and the shape of "RolesDataManage.json".
#include "lobby/roles_data_manage.h"

#include <gtest/gtest.h>

#include <limits>

#include "data/player_data_manage.h"
#include "support/data_world.h"

namespace {

using DataStruct::RoleType;
using DataStruct::UpLevelType;
using engine::json::Json;
using testing_support::DataWorld;
using testing_support::Table;
// Names the save file for the paths, the logged save messages and the repair message, so the tests
// below depend on this one spelling.
constexpr const char* kSave = "RolesDataManage.json";

// Roles unlocking at player levels 0, 0, 3 and 5; RIFLEMAN has ranks 1 to 52, the others 1 to
// 3. Rank r costs r fragments, r diamonds and 100 r gold; the weapon stays from rank 4 to 5.
DataWorld::Tables RoleTables() {
    // The two tables are joined by role type and rank: each pass of the inner loop adds one row to
    // both, under the same ID. The ID is type * 1000 + rank, so 1051 is RIFLEMAN at rank 51.
    Json roles = Json::array(), weapons = Json::array();
    // Listed out of unlock order on purpose of the check: the order 1, 2, 3, 5 that the first test
    // expects can only come from the service's sort, not from the table.
    const std::pair<int, int> kinds[] = {{5, 5}, {1, 0}, {3, 3}, {2, 0}};  // type, unlock level
    for (auto [type, unlock] : kinds) {
        // A stage holds 50 levels, so 52 ranks leave two rows beyond the first advance. The short
        // tables of 3 put the top rank of the other roles well below level 50.
        int top = type == 1 ? 52 : 3;
        for (int rank = 1; rank <= top; ++rank) {
            roles.push_back({{"ID", type * 1000 + rank},
                             {"Type", type},
                             {"Rank", rank},
                             {"HP", 100 + 10 * rank},
                             {"Weapon_Rank", 1 + rank / 10},
                             {"PieceNumber", rank},
                             {"DiamondNumber", rank},
                             {"GoldNumber", 100 * rank},
                             {"Unlook_Level", unlock}});
            // Both rows carry the same attack, interval and critical, so the step from 4 to 5 has
            // a zero difference in each. The steps around it still gain: attack goes from 30 to 40
            // at rank 4 and from 40 to 60 at rank 6.
            bool flat = rank == 4 || rank == 5;  // no weapon gain from 4 to 5
            weapons.push_back({{"ID", type * 1000 + rank},
                               {"Role_Type", type},
                               {"Level", rank},
                               {"Attack", flat ? 40 : 10 * rank},
                               {"Attack_Rate", flat ? 0.5 : 1.0 / rank},
                               {"Critical", flat ? 0.1 : 0.01 * rank}});
        }
    }
    return {{"Resources/Json/role.json", Table("role", roles)},
            {"Resources/Json/weapon.json", Table("weapon", weapons)}};
}

// Reads the static pointer at each call, so a call made after a second Launch gets the current
// service. A reference kept in a local does not follow a relaunch.
RolesDataManage& Roles() {
    return *RolesDataManage::_instance;
}
PlayerDataManage& Profile() {
    return *PlayerDataManage::_instance;
}

// Keeps the order of the records, so a comparison checks the order of the squad as well as its
// members.
std::vector<RoleType> Types(const std::vector<RolesDataManage::Record>& records) {
    std::vector<RoleType> out;
    for (const auto& r : records) out.push_back(r->type);
    return out;
}

// Sets the balances rather than adding to them, and writes the fields directly without a save of
// its own.
void Fund(int64_t gold, int64_t diamonds) {
    Profile()._save_data.Gold = gold;
    Profile()._save_data.Diamonds = diamonds;
}

TEST(RolesDataManage, AFirstRunOwnsTheRolesOfLevelZeroAndSavesOnce) {
    DataWorld w(RoleTables());
    w.Launch();
    // The message holds the full path, so saves of other files are not counted. One line means
    // that creating four records and unlocking two roles ends in a single write.
    EXPECT_EQ(DataWorld::CountLog("保存文件成功:" + w.SavePath(kSave).string()), 1);
    // Role order: by the unlock level of rank 1 (0, 0, 3, 5 after the exchange sort).
    std::vector<RoleType> order;
    // This order is what the numeric indexes in later tests rely on: with no save file, 0 is
    // RIFLEMAN, 1 is SGMAN and 2 is MEDIC.
    for (const auto& [type, record] : Roles()._rolesList) order.push_back(type);
    EXPECT_EQ(order, (std::vector<RoleType>{RoleType::RIFLEMAN, RoleType::SGMAN, RoleType::MEDIC,
                                            RoleType::BAZOOKA}));
    EXPECT_EQ(Types(Roles().GetUsedRole()),
              (std::vector<RoleType>{RoleType::RIFLEMAN, RoleType::SGMAN}));
    EXPECT_EQ(Roles().GetRoleLevel(RoleType::MEDIC), 0);
    // Compares the raw text, so the order of roles, the order of fields and the spacing are all
    // part of the expected format.
    EXPECT_EQ(w.ReadSave(kSave),
              R"({"RIFLEMAN":{"type":1,"level":1,"MaxLevel":50,"piece_number":0,"is_advanced":0},)"
              R"("SGMAN":{"type":2,"level":1,"MaxLevel":50,"piece_number":0,"is_advanced":0},)"
              R"("MEDIC":{"type":3,"level":0,"MaxLevel":50,"piece_number":0,"is_advanced":0},)"
              R"("BAZOOKA":{"type":5,"level":0,"MaxLevel":50,"piece_number":0,"is_advanced":0}})");
    // A relaunch reads the same roles in the same order and writes nothing.
    w.Launch();
    EXPECT_EQ(Types(Roles().GetUsedRole()),
              (std::vector<RoleType>{RoleType::RIFLEMAN, RoleType::SGMAN}));
    // The count is 0 although the first launch logged one save, so it covers the second launch
    // only.
    EXPECT_EQ(DataWorld::CountLog("保存文件成功:" + w.SavePath(kSave).string()), 0);
}

TEST(RolesDataManage, ALevelUpPaysThePriceOfTheRankItLeaves) {
    DataWorld w(RoleTables());
    w.Launch();
    auto& r = Roles();
    r.AddPieceNumber(RoleType::RIFLEMAN, 10);
    Fund(1000, 10);
    // Drops what the launch and the fragment credit logged, leaving only the lines of the level-up
    // to count.
    engine::Debug::ClearLog();
    r.UpRoleLevel(RoleType::RIFLEMAN);  // rank 1 costs 1, 1, 100
    EXPECT_EQ(r.GetRoleLevel(RoleType::RIFLEMAN), 2);
    EXPECT_EQ(r._rolesList[0].second->piece_number, 9);
    EXPECT_EQ(Profile().GetGoldNumber(), 900);
    EXPECT_EQ(Profile().GetDiamondNumber(), 9);
    EXPECT_EQ(DataWorld::CountLog("LogEvent Role_UpLevel {Role_UpLevel=突击兵}"), 1);
    EXPECT_EQ(w.SaveJson(kSave)["RIFLEMAN"]["level"], 2);
    // The payment must reach the profile's own file too: a level saved without its price would
    // give the upgrade away after a restart.
    EXPECT_EQ(w.SaveJson("PlayerDataManage.json")["Gold"], 900);
}

TEST(RolesDataManage, AShortageOfAnyPriceChangesNothing) {
    struct Case {
        int pieces;
        int64_t gold, diamonds;
        bool rises;
    };
    // Rank 2 costs 2 fragments, 2 diamonds and 200 gold.
    const Case cases[] = {
        {2, 200, 2, true},
        {2, 200, 1, false},
        {1, 200, 2, false},
        {2, 199, 2, false},
    };
    // A new world for each case keeps the balances and levels of one from leaking into the next.
    // The first case holds exactly the price and ends at zero; each of the others is one unit
    // short in a single currency.
    for (const auto& c : cases) {
        DataWorld w(RoleTables());
        w.Launch();
        auto& r = Roles();
        r._rolesList[0].second->level = 2;
        r._rolesList[0].second->piece_number = c.pieces;
        Fund(c.gold, c.diamonds);
        // The query and the action must agree, since the same funds are then offered to
        // UpRoleLevel, which refuses without throwing.
        EXPECT_EQ(r.IsUpRoleLevel(RoleType::RIFLEMAN), c.rises);
        engine::Debug::ClearLog();
        r.UpRoleLevel(RoleType::RIFLEMAN);
        EXPECT_EQ(r.GetRoleLevel(RoleType::RIFLEMAN), c.rises ? 3 : 2)
            << c.pieces << c.gold << c.diamonds;
        EXPECT_EQ(r._rolesList[0].second->piece_number, c.rises ? 0 : c.pieces);
        EXPECT_EQ(Profile().GetGoldNumber(), c.rises ? 0 : c.gold);
        EXPECT_EQ(Profile().GetDiamondNumber(), c.rises ? 0 : c.diamonds);
        // The event line contains this word twice, as name and as key, yet counts once: CountLog
        // counts lines, not occurrences.
        EXPECT_EQ(DataWorld::CountLog("Role_UpLevel"), c.rises ? 1 : 0);
    }
}

TEST(RolesDataManage, TheAdvanceAtLevelFiftyStartsTheNextStage) {
    DataWorld w(RoleTables());
    w.Launch();
    auto& r = Roles();
    // Points to the service's own record, so the writes below change its state and the later reads
    // see what the advance did.
    auto record = r._rolesList[0].second;
    record->level = 50;
    record->piece_number = 60;
    Fund(10000, 100);
    EXPECT_TRUE(r.IsRoleMax(RoleType::RIFLEMAN));
    // The funds would cover the rank-50 price of 50 fragments, 50 diamonds and 5000 gold, so it is
    // the level cap that refuses here, not a shortage.
    EXPECT_FALSE(r.IsUpRoleLevel(RoleType::RIFLEMAN));
    EXPECT_EQ(r.GetRoleLevel(RoleType::RIFLEMAN), 50);
    engine::Debug::ClearLog();
    r.RoleAdvanced(RoleType::RIFLEMAN);  // priced by the rank-50 row
    EXPECT_EQ(record->level, 1);
    EXPECT_EQ(record->is_advanced, 1);
    EXPECT_TRUE(r.IsAdvanced(RoleType::RIFLEMAN));
    // The rank is 50 * is_advanced + level, here 50 * 1 + 1 = 51. GetRoleLevel returns this rank,
    // while the record's level starts again from 1.
    EXPECT_EQ(r.GetRoleLevel(RoleType::RIFLEMAN), 51);
    EXPECT_EQ(r.GetRoleData(RoleType::RIFLEMAN)->ID, 1051);
    EXPECT_EQ(record->piece_number, 10);
    EXPECT_EQ(Profile().GetGoldNumber(), 5000);
    EXPECT_EQ(Profile().GetDiamondNumber(), 50);
    EXPECT_EQ(DataWorld::CountLog("LogEvent Role_Advanced {Role_Advanced=突击兵}"), 1);
    // Rank 52 is the table's last row: a stage may end before level 50.
    record->level = 2;
    // Level 2 after one advance is rank 52, which has no row after it.
    EXPECT_TRUE(r.IsRoleMax(RoleType::RIFLEMAN));
}

TEST(RolesDataManage, UnlocksAndFragments) {
    DataWorld w(RoleTables());
    w.Launch();
    auto& r = Roles();
    r.UpLevelUnlockRole(RoleType::MEDIC);
    EXPECT_EQ(r.GetRoleLevel(RoleType::MEDIC), 1);
    EXPECT_EQ(Types(r.GetUsedRole()),
              (std::vector<RoleType>{RoleType::RIFLEMAN, RoleType::SGMAN, RoleType::MEDIC}));
    // Fragments of a role at its top level are still credited and saved.
    r._rolesList[2].second->level = 3;
    ASSERT_TRUE(r.IsRoleMax(RoleType::MEDIC));
    r.AddPieceNumber(RoleType::MEDIC, 4);
    EXPECT_EQ(w.SaveJson(kSave)["MEDIC"]["piece_number"], 4);
    // SNIPER is neither in the table nor in a save here, so it has no record and both calls throw.
    EXPECT_THROW(r.UpLevelUnlockRole(RoleType::SNIPER), std::out_of_range);
    EXPECT_THROW(r.IsAdvanced(RoleType::SNIPER), std::out_of_range);
    // The label needs no record: SNIPER has one although the calls above threw for it, and NONE
    // falls back to a fixed word.
    EXPECT_EQ(RolesDataManage::RoleLabel(RoleType::SNIPER), "狙击兵");
    EXPECT_EQ(RolesDataManage::RoleLabel(RoleType::NONE), "RoleType");
}

TEST(RolesDataManage, UpgradeGains) {
    DataWorld w(RoleTables());
    w.Launch();
    auto& r = Roles();
    // Flattens the gains into pairs in the order returned, so the checks cover order too. The rank
    // passed is the one being reached, compared with the rank before it.
    auto gains = [&](int rank) {
        std::vector<std::pair<UpLevelType, float>> out;
        for (const auto& g : r.GetUpLevelData(RoleType::RIFLEMAN, rank))
            out.emplace_back(g._type, g._number);
        return out;
    };
    // Rank 1 has no rank before it, so the weapon entry stands alone.
    EXPECT_EQ(gains(1),
              (std::vector<std::pair<UpLevelType, float>>{{UpLevelType::WEAPONUP, 1.0f}}));
    // From 4 to 5 only the HP grows.
    EXPECT_EQ(gains(5), (std::vector<std::pair<UpLevelType, float>>{{UpLevelType::HP, 10.0f}}));
    // From 9 to 10 the weapon rank rises and every figure grows.
    auto ten = gains(10);
    // Stops the test on a wrong count, since the indexes below would otherwise read past the end.
    ASSERT_EQ(ten.size(), 5u);
    // The weapon entry carries the new rank, 1 + 10 / 10 = 2, while the others carry differences,
    // such as HP 200 - 190 = 10.
    EXPECT_EQ(ten[0], std::make_pair(UpLevelType::WEAPONUP, 2.0f));
    EXPECT_EQ(ten[1], std::make_pair(UpLevelType::HP, 10.0f));
    EXPECT_EQ(ten[2], std::make_pair(UpLevelType::ATTACK, 10.0f));
    EXPECT_EQ(ten[3].first, UpLevelType::CRITICAL);
    EXPECT_NEAR(ten[3].second, 0.01f, 1e-6);
    EXPECT_EQ(ten[4].first, UpLevelType::ATTACKRATE);
    // S(x) = (5000 / x - 400) / 3 for intervals 1/10 and 1/9.
    EXPECT_NEAR(ten[4].second, (50000.0f - 45000.0f) / 3.0f, 0.5f);
}

TEST(RolesDataManage, TheGuideLoanNeverReachesTheFile) {
    DataWorld w(RoleTables());
    w.Launch();
    auto& r = Roles();
    r.AddPieceNumber(RoleType::RIFLEMAN, 100);
    // Taken after the credit has been saved, so any write during the loan would show as a
    // difference.
    std::string before = w.ReadSave(kSave);
    r.SetGuideData();
    for (const auto& [type, record] : r._rolesList) EXPECT_EQ(record->level, 50);
    Fund(100000, 1000);
    // The loan puts the role at the cap, where no level-up is possible, so the level is lowered to
    // make room for one.
    r._rolesList[0].second->level = 10;
    r.UpRoleLevel(RoleType::RIFLEMAN);
    EXPECT_EQ(r.GetRoleLevel(RoleType::RIFLEMAN), 11);
    r.AddPieceNumber(RoleType::SGMAN, 3);
    // Neither the level-up nor the fragment credit may write while the loan lasts, although both
    // save at other times.
    EXPECT_EQ(w.ReadSave(kSave), before);
    r.RemoveGuideData();
    // The levels from before the loan return, 1 and 0, so the level gained during it is dropped as
    // well.
    EXPECT_EQ(r.GetRoleLevel(RoleType::RIFLEMAN), 1);
    EXPECT_EQ(r.GetRoleLevel(RoleType::MEDIC), 0);
    EXPECT_EQ(r._rolesList[1].second->piece_number, 3);  // fragments stay
    // The fragments credited during the loan are only in memory until this save.
    r.SaveData();
    EXPECT_EQ(w.SaveJson(kSave)["SGMAN"]["piece_number"], 3);
}

TEST(RolesDataManage, LoadingKeepsTheFileAndAddsWhatItLacks) {
    DataWorld w(RoleTables());
    // SNIPER is not in the table; SGMAN, MEDIC and BAZOOKA are not in the file.
    w.WriteSave(kSave,
                R"({"SNIPER":{"type":9,"level":7},"RIFLEMAN":{"level":4,"piece_number":2}})");
    w.Launch();
    auto& r = Roles();
    std::vector<RoleType> order;
    for (const auto& [type, record] : r._rolesList) order.push_back(type);
    // Roles from the file come first, in file order, and the missing ones follow in unlock order.
    // RIFLEMAN is therefore at index 1 here, not 0.
    EXPECT_EQ(order, (std::vector<RoleType>{RoleType::SNIPER, RoleType::RIFLEMAN, RoleType::SGMAN,
                                            RoleType::MEDIC, RoleType::BAZOOKA}));
    EXPECT_EQ(r.GetRoleLevel(RoleType::SGMAN), 0);  // no first-run unlocks after a load
    EXPECT_EQ(r._rolesList[1].second->MaxLevel, 50);
    // The file's entry has no type, so it is taken from the key; the missing MaxLevel above falls
    // back to 50.
    EXPECT_EQ(r._rolesList[1].second->type, RoleType::RIFLEMAN);
    r.AddPieceNumber(RoleType::RIFLEMAN, 1);
    Json saved = w.SaveJson(kSave);
    // Saving writes back a role the table does not know, so its progress is not lost.
    EXPECT_EQ(saved["SNIPER"]["level"], 7);
    EXPECT_EQ(saved["RIFLEMAN"]["piece_number"], 3);
}

TEST(RolesDataManage, AFileWithAnUnknownRoleIsKeptAsideAndTheRolesStartFresh) {
    DataWorld w(RoleTables());
    w.WriteSave(kSave, R"({"GENERAL":{"level":9}})");
    w.Launch();
    // The unreadable text is kept unchanged under another name before the new roles are saved.
    EXPECT_EQ(w.ReadSave("RolesDataManage.json.unreadable"), R"({"GENERAL":{"level":9}})");
    EXPECT_EQ(Types(Roles().GetUsedRole()),
              (std::vector<RoleType>{RoleType::RIFLEMAN, RoleType::SGMAN}));
}

TEST(RolesDataManage, AStoredRankTheTableLacksIsSetToTheNearestItHas) {
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Case {
        const char* role;
        int level, advanced;
        int wantLevel, wantAdvanced;
    };
    // The wanted pair is the nearest rank split again into stages of 50. For 60 and 0 the rank is
    // 60, cut to 52, which is one advance and level 2; SGMAN at rank 51 is cut to 3, which needs
    // no advance.
    const Case cases[] = {
        {"RIFLEMAN", 3, 0, 3, 0},        // a rank the table has stays
        {"RIFLEMAN", 60, 0, 2, 1},       // past the top rank 52: the top
        {"RIFLEMAN", 5, kMax, 2, 1},     // 50 advances apiece stops at the type's limit
        {"RIFLEMAN", kMax, kMax, 2, 1},  // the rank stops at the limit too
        {"SGMAN", 9, 0, 3, 0},           // ranks 1 to 3
        {"SGMAN", 1, 1, 3, 0},           // rank 51
        {"SGMAN", -4, -1, 0, 0},         // negatives are none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.role) + " " + std::to_string(c.level) + "/" +
                     std::to_string(c.advanced));
        DataWorld w(RoleTables());
        w.WriteSave(kSave,
                    Json{{c.role, {{"level", c.level}, {"is_advanced", c.advanced}}}}.dump());
        w.Launch();
        const RoleType type = *DataStruct::RoleTypeFromName(c.role);
        // No case expects -1, so a role missing from the list fails the checks instead of passing
        // as level 0.
        int level = -1, advanced = -1;
        // Searched by type because the role named in the file comes first, which shifts the
        // indexes.
        for (const auto& [t, r] : Roles()._rolesList)
            if (t == type) level = r->level, advanced = r->is_advanced;
        EXPECT_EQ(level, c.wantLevel);
        EXPECT_EQ(advanced, c.wantAdvanced);
        const bool mended = c.level != c.wantLevel || c.advanced != c.wantAdvanced;
        // The message names the level as stored, before the repair, and must appear once for a
        // changed record and not at all for one that stays.
        EXPECT_EQ(DataWorld::CountLog(std::string(kSave) + ": role " + c.role + " at level " +
                                      std::to_string(c.level)),
                  mended ? 1 : 0);
        // Every role of the squad has the row its soldier is built from.
        for (const auto& r : Roles().GetUsedRole())
            EXPECT_NE(Roles().GetRoleData(r->type), nullptr);
    }
}

}  // namespace
