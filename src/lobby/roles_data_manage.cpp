/*
 * Keeps one record per soldier role, loads and saves those records, and sells level-ups and
 * advances against fragments, gold and diamonds. Level and advances combine into a rank, which is
 * the key into the role and weapon tables for prices, stats and gains. Awake publishes the
 * instance and loads the save; until that load has run, SaveData refuses to write. Commands that
 * change progress then save at once, except during the guide loan, when held copies block saving.
 * Lookups through At throw for a role without a record, while Find returns null.
 */
#include "lobby/roles_data_manage.h"

#include <cstdlib>
#include <stdexcept>

#include "data/analytics_relay.h"
#include "data/instance_field.h"
#include "data/player_data_manage.h"
#include "data/read_roles_data.h"
#include "data/read_weapon_data.h"
#include "data/saturating.h"
#include "data/stored_values.h"
#include "data/write_read_d_json_data.h"
#include "engine/log/debug.h"

using DataStruct::RolesStruct;
using DataStruct::RoleType;
using DataStruct::UpLevelType;

engine::Ref<RolesDataManage> RolesDataManage::_instance;

void RolesDataManage::Awake() {
    // An instance that is not published stops here with save_read_ still false, so its SaveData
    // cannot overwrite the file.
    if (!InstanceField::Publish(_instance, this)) return;
    _rolesList.clear();
    _backups_roles_data.clear();
    // The save is read on waking, before anything can change a role and save.
    LoadData();
}

void RolesDataManage::OnDestroy() {
    InstanceField::Clear(_instance, this);
}

std::string RolesDataManage::RoleLabel(RoleType type) {
    switch (type) {
        case RoleType::RIFLEMAN:
            return "突击兵";
        case RoleType::SGMAN:
            return "霰弹兵";
        case RoleType::MEDIC:
            return "医疗兵";
        case RoleType::GRENADIER:
            return "手雷兵";
        case RoleType::BAZOOKA:
            return "火箭筒兵";
        case RoleType::FIREBAT:
            return "喷火兵";
        case RoleType::DOGROBBER:
            return "通信兵";
        case RoleType::COMMANDER:
            return "指挥兵";
        case RoleType::SNIPER:
            return "狙击兵";
        // NONE also ends up here.
        default:
            return "RoleType";
    }
}

RolesDataManage::Record RolesDataManage::Find(RoleType type) const {
    for (const auto& [t, r] : _rolesList)
        if (t == type) return r;
    return nullptr;
}

// The reference points into _rolesList. Do not hold it across AddNewRole, whose emplace_back may
// move the entries.
const RolesDataManage::Record& RolesDataManage::At(RoleType type) const {
    for (const auto& entry : _rolesList)
        if (entry.first == type) return entry.second;
    throw std::out_of_range("RolesDataManage: no record of role " + DataStruct::RoleTypeName(type));
}

// Has three outcomes: a readable save is loaded and repaired, an absent or empty one starts a
// first run, and an unreadable one is set aside and then also treated as a first run.
void RolesDataManage::LoadData() {
    if (!WriteReadDJsonData::_instance) {
        engine::Debug::LogError(std::string(kSaveFile) +
                                " not read: the save-file service is not awake");
        return;
    }
    bool existed = false;
    auto text = WriteReadDJsonData::_instance->LoadJsonFromFile(kSaveFile);
    if (text && !WriteReadDJsonData::IsEmptySave(kSaveFile, *text)) {
        try {
            // FromSaveJson builds a separate list, so an exception leaves _rolesList as it was,
            // with no half-read roles in it.
            _rolesList = FromSaveJson(*text);
            existed = true;
        } catch (const engine::json::JsonError& e) {
            WriteReadDJsonData::_instance->SetAside(kSaveFile, e.what());
        }
    }
    // Has to be set before the first-run SaveData below, which would otherwise refuse to write.
    save_read_ = true;
    if (ReadRolesData::_instance) {
        // A first run fixes the role order; after a load, roles the file lacks join at level 0.
        for (RoleType type : ReadRolesData::_instance->GetTypeList()) AddNewRole(type);
        // Runs after the missing roles have joined. The repaired values stay in memory until the
        // next SaveData, as a loaded save is not written back here.
        if (existed) RepairRanks();
        if (!existed) {
            // Needs the records added above, because At throws for a role without one. Raising the
            // level from 0 to 1 makes these roles owned from the start.
            for (RoleType type : ReadRolesData::_instance->GetUnlockRole(0)) At(type)->level += 1;
            SaveData();
        }
    }
    engine::Debug::Log("LoadData");
}

void RolesDataManage::SaveData() {
    // While the guide loan holds copies, the records carry borrowed levels that must not reach the
    // file.
    if (!_backups_roles_data.empty()) return;
    // Writing before the load has run would replace the player's progress with an empty or partial
    // list.
    if (!save_read_ || !WriteReadDJsonData::_instance) {
        engine::Debug::LogError(std::string(kSaveFile) + " not saved: it has not been read");
        return;
    }
    WriteReadDJsonData::_instance->ForceSaveJson(ToSaveJson(), kSaveFile);
}

std::string RolesDataManage::ToSaveJson() const {
    engine::json::Json j = engine::json::Json::object();
    for (const auto& [type, record] : _rolesList)
        j[DataStruct::RoleTypeName(type)] = engine::json::ToJson(*record);
    return engine::json::Dump(j);
}

// All or nothing: one unknown role name or one bad record rejects the whole text with a JsonError,
// which LoadData catches.
std::vector<std::pair<RoleType, RolesDataManage::Record>> RolesDataManage::FromSaveJson(
    const std::string& text) {
    engine::json::Json j = engine::json::Parse(text);
    if (!j.is_object()) throw engine::json::JsonError("", "expected an object of roles");
    std::vector<std::pair<RoleType, Record>> out;
    for (auto it = j.begin(); it != j.end(); ++it) {
        auto type = DataStruct::RoleTypeFromName(it.key());
        if (!type) throw engine::json::JsonError(it.key(), "not a role type");
        RolesSaveData record;
        try {
            engine::json::Read(it.value(), record);
        } catch (const engine::json::JsonError& e) {
            // Puts the role's key in front of the field path, so the error tells which role's
            // record is bad.
            throw engine::json::JsonError(it.key() + "." + e.Path(), e.Reason());
        }
        // The member's key decides the type, even if the record's own type field says otherwise.
        record.type = *type;
        out.emplace_back(*type, std::make_shared<RolesSaveData>(record));
    }
    return out;
}

// Level 7 with no advance is rank 7; with one advance it is rank 57. Level 50 of one stage is thus
// followed directly by level 1 of the next, rank 51. The saturating arithmetic keeps huge saved
// values from wrapping around.
int RolesDataManage::GetRoleLevel(RoleType type) const {
    const auto& r = At(type);
    return Saturating::Add(r->level, Saturating::Mul(kRanksPerAdvance, r->is_advanced));
}

// Dereferences the role table unchecked, so call it only when ReadRolesData is present, as
// LoadData does.
void RolesDataManage::RepairRanks() {
    const ReadRolesData& table = *ReadRolesData::_instance;
    for (const auto& [type, r] : _rolesList) {
        const std::string role = "role " + DataStruct::RoleTypeName(type);
        // Every stage of a role ends at level 50; nothing changes it.
        StoredValues::Expect(r->MaxLevel, RolesSaveData{}.MaxLevel, kSaveFile, role + " MaxLevel",
                             "the top level of every stage");
        StoredValues::AtLeast(r->piece_number, 0, kSaveFile, role + " piece_number");
        // Taken before the clamping below, so the log at the end reports clamped values as well as
        // moved ranks.
        const int was_level = r->level;
        const int was_advanced = r->is_advanced;
        if (r->level < 0) r->level = 0;
        if (r->is_advanced < 0) r->is_advanced = 0;
        // A role the table does not list stays in the file as it is, out of the squad.
        if (r->level > 0 && !table.GetStaticData(type, 1)) {
            engine::Debug::LogError(engine::Concat(kSaveFile, ": role ",
                                                   DataStruct::RoleTypeName(type),
                                                   " is not in the role table; it stays out of "
                                                   "the squad"));
            continue;
        }
        // An owned role needs the row of its rank: the soldier is built from it.
        if (r->level > 0 && !table.GetStaticData(type, GetRoleLevel(type))) {
            const int rank = GetRoleLevel(type);
            // 0 stands for no candidate yet, which works because rows below rank 1 are skipped.
            int nearest = 0;
            for (const auto& row : table.RolesDataList) {
                if (row->Type != type || row->Rank < 1) continue;
                // Widened to 64 bits because the difference of two ints may not fit in an int.
                auto distance = [rank](int x) { return std::abs(static_cast<int64_t>(x) - rank); };
                // On a tie the lower rank wins: rank 60 between rows 58 and 62 becomes 58.
                if (nearest == 0 || distance(row->Rank) < distance(nearest) ||
                    (distance(row->Rank) == distance(nearest) && row->Rank < nearest))
                    nearest = row->Rank;
            }
            // Splits the rank back into advances and level. Subtracting 1 first keeps 50 in the
            // first stage: 49 / 50 = 0 advances, level 50. Rank 51 gives 50 / 50 = 1 advance,
            // level 1.
            r->is_advanced = (nearest - 1) / kRanksPerAdvance;
            r->level = nearest - kRanksPerAdvance * r->is_advanced;
        }
        if (r->level != was_level || r->is_advanced != was_advanced)
            engine::Debug::LogError(engine::Concat(
                kSaveFile, ": role ", DataStruct::RoleTypeName(type), " at level ", was_level,
                " with ", was_advanced, " advances has no row in the role table; set to level ",
                r->level, " with ", r->is_advanced, " advances"));
    }
}

// Null when the tables are absent or have no row for the role's rank; RowAt turns that into an
// exception.
std::shared_ptr<RolesStruct> RolesDataManage::GetRoleData(RoleType type) const {
    int rank = GetRoleLevel(type);
    return ReadRolesData::_instance ? ReadRolesData::_instance->GetStaticData(type, rank) : nullptr;
}

std::shared_ptr<RolesStruct> RolesDataManage::RowAt(RoleType type) const {
    auto row = GetRoleData(type);
    if (!row)
        throw std::out_of_range("RolesDataManage: no role row of " +
                                DataStruct::RoleTypeName(type) + " at rank " +
                                std::to_string(GetRoleLevel(type)));
    return row;
}

bool RolesDataManage::IsAdvanced(RoleType type) const {
    return At(type)->is_advanced > 0;
}

// A role is at its top either at the stage's last level or when the table has no row for the next
// rank. Without the table it counts as topped out, so no level-up is offered.
bool RolesDataManage::IsRoleMax(RoleType type) const {
    const auto& r = At(type);
    if (r->level >= r->MaxLevel) return true;
    return !ReadRolesData::_instance ||
           !ReadRolesData::_instance->GetStaticData(type, Saturating::Add(GetRoleLevel(type), 1));
}

// Prices sit in the row of the present rank: going from rank 7 to 8 costs what row 7 says. The
// three price queries throw when that row is missing.
int RolesDataManage::GetNeedPiece(RoleType type) const {
    return RowAt(type)->PieceNumber;
}
int RolesDataManage::GetNeedDiamond(RoleType type) const {
    return RowAt(type)->DiamondNumber;
}
int64_t RolesDataManage::GetNeedGold(RoleType type) const {
    return RowAt(type)->GoldNumber;
}

bool RolesDataManage::IsEnoughByPiece(RoleType type) const {
    return At(type)->piece_number >= GetNeedPiece(type);
}

// False without player data, before the price is looked up. The paid commands rely on this when
// they use PlayerDataManage unchecked.
bool RolesDataManage::IsEnoughByDiamond(RoleType type) const {
    return PlayerDataManage::_instance &&
           PlayerDataManage::_instance->GetDiamondNumber() >= GetNeedDiamond(type);
}

bool RolesDataManage::IsEnoughByGold(RoleType type) const {
    return PlayerDataManage::_instance &&
           PlayerDataManage::_instance->GetGoldNumber() >= GetNeedGold(type);
}

bool RolesDataManage::IsUpRoleLevel(RoleType type) const {
    // The order matters: a locked role stops at the level test, before a price lookup that throws
    // if rank 0 has no row.
    return At(type)->level != 0 && !IsRoleMax(type) && IsEnoughByDiamond(type) &&
           IsEnoughByPiece(type) && IsEnoughByGold(type);
}

// The returned pointers share the records in _rolesList, so a change made through them changes the
// live role.
std::vector<RolesDataManage::Record> RolesDataManage::GetUsedRole() const {
    std::vector<Record> out;
    // A role without a row in the table could not be built: it stays out of the squad.
    for (const auto& [type, record] : _rolesList)
        if (record->level > 0 && GetRoleData(type)) out.push_back(record);
    return out;
}

// Compares the rows of this rank and the one before, and lists only what rises. A weapon's number
// is the new weapon rank itself, while the other gains carry the difference. The weapon comes
// first, and the level row draws the gains in this order.
std::vector<UpLevelData> RolesDataManage::GetUpLevelData(RoleType type, int rank) const {
    // Rank 1 has no earlier row to compare with, so its gain is fixed as weapon 1 and needs no
    // tables.
    if (rank == 1) return {UpLevelData{UpLevelType::WEAPONUP, 1.0f}};
    if (!ReadRolesData::_instance || !ReadWeaponData::_instance)
        throw std::logic_error("RolesDataManage.GetUpLevelData: the tables are not loaded");
    auto n = ReadRolesData::_instance->GetStaticData(type, rank);
    auto p = ReadRolesData::_instance->GetStaticData(type, rank - 1);
    if (!n || !p)
        throw std::out_of_range("RolesDataManage.GetUpLevelData: no role rows of " +
                                DataStruct::RoleTypeName(type) + " at ranks " +
                                std::to_string(rank - 1) + " and " + std::to_string(rank));
    auto wn = ReadWeaponData::_instance->GetStaticData(type, rank);
    auto wp = ReadWeaponData::_instance->GetStaticData(type, rank - 1);
    std::vector<UpLevelData> out;
    if (p->Weapon_Rank < n->Weapon_Rank)
        out.push_back({UpLevelType::WEAPONUP, static_cast<float>(n->Weapon_Rank)});
    if (float hp = n->HP - p->HP; hp > 0) out.push_back({UpLevelType::HP, hp});
    if (int64_t attack = wn.Attack - wp.Attack; attack > 0)
        out.push_back({UpLevelType::ATTACK, static_cast<float>(attack)});
    if (float crit = wn.Critical - wp.Critical; crit > 0)
        out.push_back({UpLevelType::CRITICAL, crit});
    // The attack-speed value shown for a shot interval of x seconds; a row without an interval
    // has no speed to compare.
    auto speed = [](float x) { return (5000.0f / x - 400.0f) / 3.0f; };
    if (wn.Attack_Rate > 0 && wp.Attack_Rate > 0)
        if (float rate = speed(wn.Attack_Rate) - speed(wp.Attack_Rate); rate > 0)
            out.push_back({UpLevelType::ATTACKRATE, rate});
    return out;
}

// Tests the three costs again but not ownership or the level cap; those are part of IsUpRoleLevel.
void RolesDataManage::UpRoleLevel(RoleType type) {
    if (!IsEnoughByDiamond(type) || !IsEnoughByPiece(type) || !IsEnoughByGold(type)) return;
    const auto& r = At(type);
    // All prices are read before the level rises, because afterwards the same queries would return
    // those of the next rank.
    int piece = GetNeedPiece(type);
    int64_t gold = GetNeedGold(type);
    int diamond = GetNeedDiamond(type);
    // The check above ensures this does not fall below 0.
    r->piece_number -= piece;
    PlayerDataManage::_instance->ChangeGoldNumber(-gold, false);
    PlayerDataManage::_instance->ChangeDiamondNumber(-diamond);
    r->level += 1;
    SaveData();
    AnalyticsRelay::LogEvent("Role_UpLevel", {{"Role_UpLevel", RoleLabel(type)}});
}

// Pays like UpRoleLevel, with the price of the present rank, but moves the role to the next stage:
// level 50 with no advance, rank 50, becomes level 1 with one advance, rank 51.
void RolesDataManage::RoleAdvanced(RoleType type) {
    if (!IsEnoughByDiamond(type) || !IsEnoughByPiece(type) || !IsEnoughByGold(type)) return;
    const auto& r = At(type);
    int piece = GetNeedPiece(type);
    int64_t gold = GetNeedGold(type);
    int diamond = GetNeedDiamond(type);
    r->piece_number -= piece;
    PlayerDataManage::_instance->ChangeGoldNumber(-gold, false);
    PlayerDataManage::_instance->ChangeDiamondNumber(-diamond);
    // Both fields change before the save, so the file does not hold a new advance with the old
    // level.
    r->is_advanced += 1;
    r->level = 1;
    SaveData();
    AnalyticsRelay::LogEvent("Role_Advanced", {{"Role_Advanced", RoleLabel(type)}});
}

void RolesDataManage::AddPieceNumber(RoleType type, int number) {
    const auto& r = At(type);
    // Stops at the limit of int instead of wrapping to a negative count.
    r->piece_number = Saturating::Add(r->piece_number, number);
    SaveData();
}

// Free of charge: a locked role goes from 0 to 1 and so counts as owned.
void RolesDataManage::UpLevelUnlockRole(RoleType type) {
    At(type)->level += 1;
    SaveData();
}

// Does nothing for a role that already has a record, so LoadData can run it over the whole table
// without touching loaded progress. It does not save.
void RolesDataManage::AddNewRole(RoleType type) {
    if (Find(type)) return;
    auto record = std::make_shared<RolesSaveData>();
    record->type = type;
    _rolesList.emplace_back(type, record);
}

// Lends every role level 50 for the guide. Advances stay, so a role advanced once stands at rank
// 100. The copies held here are also what stops SaveData.
void RolesDataManage::SetGuideData() {
    _backups_roles_data.clear();
    for (const auto& [type, record] : _rolesList) {
        RolesSaveData copy;
        copy.type = record->type;
        copy.level = record->level;
        copy.piece_number = record->piece_number;
        _backups_roles_data.push_back(copy);
        record->level = 50;
    }
}

void RolesDataManage::RemoveGuideData() {
    for (const auto& copy : _backups_roles_data)
        if (auto record = Find(copy.type)) record->level = copy.level;
    // Clearing the copies lets SaveData write again; nothing is saved here, so the next command
    // that saves does it.
    _backups_roles_data.clear();
}
