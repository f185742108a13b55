// The player's soldier roles: which are owned, their level, advances and fragments, the paid
// level-up and advance, and the unlocks of the player level; saved in "RolesDataManage.json".
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/roles_struct.h"
#include "engine/core/behaviour.h"
#include "lobby/roles_save_data.h"
#include "lobby/up_level_data.h"

class RolesDataManage : public engine::Behaviour {
  public:
    static engine::Ref<RolesDataManage> _instance;
    static constexpr const char* kSaveFile = "RolesDataManage.json";
    // A role's rank is its level plus this many for every advance.
    static constexpr int kRanksPerAdvance = 50;

    using RoleType = DataStruct::RoleType;
    using Record = std::shared_ptr<RolesSaveData>;

    // Records by role in the order the roles were added, which the save file keeps.
    std::vector<std::pair<RoleType, Record>> _rolesList;
    // Copies taken by the guide loan; while any is held nothing is saved.
    std::vector<RolesSaveData> _backups_roles_data;

    // Queries. A role without a record fails with a missing-key error.
    int GetRoleLevel(RoleType type) const;
    std::shared_ptr<DataStruct::RolesStruct> GetRoleData(RoleType type) const;
    bool IsAdvanced(RoleType type) const;
    bool IsRoleMax(RoleType type) const;
    int GetNeedPiece(RoleType type) const;
    int GetNeedDiamond(RoleType type) const;
    int64_t GetNeedGold(RoleType type) const;
    bool IsEnoughByPiece(RoleType type) const;
    bool IsEnoughByDiamond(RoleType type) const;
    bool IsEnoughByGold(RoleType type) const;
    bool IsUpRoleLevel(RoleType type) const;
    // The live records of every owned role with a row at its rank, in role order; the first
    // leads the squad.
    std::vector<Record> GetUsedRole() const;
    // What reaching that rank gives.
    std::vector<UpLevelData> GetUpLevelData(RoleType type, int rank) const;

    // Commands.
    void UpRoleLevel(RoleType type);
    void RoleAdvanced(RoleType type);
    void AddPieceNumber(RoleType type, int number);
    void UpLevelUnlockRole(RoleType type);
    void AddNewRole(RoleType type);
    void SetGuideData();
    void RemoveGuideData();
    void LoadData();
    void SaveData();

    // The label text of a role in the analytics events.
    static std::string RoleLabel(RoleType type);
    // The save's JSON: one member per role, named by its type, in role order.
    std::string ToSaveJson() const;
    // Reads the save's map; throws JsonError for a shape it does not know.
    static std::vector<std::pair<RoleType, Record>> FromSaveJson(const std::string& text);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    Record Find(RoleType type) const;
    const Record& At(RoleType type) const;
    std::shared_ptr<DataStruct::RolesStruct> RowAt(RoleType type) const;
    // After a load: a negative level, advance or fragment count is taken as 0, the top level
    // of a stage is 50, and an owned role whose rank the role table lacks is set to the
    // nearest rank it has.
    void RepairRanks();

    bool save_read_ = false;
};
