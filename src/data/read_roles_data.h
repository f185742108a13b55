// Reader of the soldier roles' progression rows ("Json/role"): rows by id, by role and rank,
// and the roles' unlock order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/record_map.h"
#include "data/roles_class.h"
#include "engine/core/behaviour.h"

class ReadRolesData : public engine::Behaviour {
  public:
    static engine::Ref<ReadRolesData> _instance;
    static constexpr const char* kResource = "Json/role";

    std::string assetText;  // the table's text resource
    std::string JsonText;
    DataStruct::RolesClass RolesDataClass;
    RecordMap<DataStruct::RolesStruct> RolesDataList;

    // The row of that id; an absent id fails with a missing-key error.
    std::shared_ptr<DataStruct::RolesStruct> GetStaticDataByID(int ID) const;
    // The first row of that role at that rank, or none.
    std::shared_ptr<DataStruct::RolesStruct> GetStaticData(DataStruct::RoleType _type,
                                                           int level) const;
    // Every role of the table once, in table order.
    std::vector<DataStruct::RoleType> GetAllRole() const;
    // The same, ordered by the unlock level of each role's rank-1 row.
    std::vector<DataStruct::RoleType> GetTypeList() const;
    // The roles with a row whose unlock level is that player level, each once, in table order.
    std::vector<DataStruct::RoleType> GetUnlockRole(int _unlock_level) const;

    void LoadData();

  protected:
    void Awake() override;
    void OnDestroy() override;
};
