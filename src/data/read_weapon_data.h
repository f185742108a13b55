// Reader of the weapon rows ("Json/weapon"), in table order; lookups answer copies.
#pragma once

#include <string>
#include <vector>

#include "data/role_type.h"
#include "data/weapon_class.h"
#include "engine/core/behaviour.h"

class ReadWeaponData : public engine::Behaviour {
  public:
    static engine::Ref<ReadWeaponData> _instance;
    static constexpr const char* kResource = "Json/weapon";

    std::string assetText;  // the table's text resource
    std::string JsonText;
    DataStruct::WeaponClass WeaponDataClass;
    std::vector<DataStruct::WeaponStruct> WeaponDataList;

    // A copy of the first row of that role and level; a row with ID -1 and all else 0 when the
    // table has none.
    DataStruct::WeaponStruct GetStaticData(DataStruct::RoleType _role_type, int _level) const;
    // Every role of the table once, in table order.
    std::vector<DataStruct::RoleType> GetAllWeapon() const;

    void LoadData();

  protected:
    // Loads when it wakes, like every reader.
    void Awake() override;
    void OnDestroy() override;
};
