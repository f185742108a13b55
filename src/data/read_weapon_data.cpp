/*
 * Loads the weapon rows into a vector when the object wakes and answers both queries by scanning
 * it from the front. After a failed load the vector is empty, so every lookup gives the ID -1 row.
 */
#include "data/read_weapon_data.h"

#include <algorithm>

#include "data/instance_field.h"
#include "data/table_loader.h"

using DataStruct::RoleType;
using DataStruct::WeaponStruct;

engine::Ref<ReadWeaponData> ReadWeaponData::_instance;

void ReadWeaponData::Awake() {
    if (!InstanceField::Publish(_instance, this)) return;
    // LoadData appends, so without this a second load would list the rows twice.
    WeaponDataList.clear();
    LoadData();
}

void ReadWeaponData::OnDestroy() {
    InstanceField::Clear(_instance, this);
}

void ReadWeaponData::LoadData() {
    assetText = kResource;
    bool ok = TableLoader::Load<DataStruct::WeaponClass, WeaponStruct>(
        kResource, JsonText, WeaponDataClass, &DataStruct::WeaponClass::weapon,
        [this](WeaponStruct& r) { WeaponDataList.push_back(r); });
    if (!ok) WeaponDataList.clear();
}

WeaponStruct ReadWeaponData::GetStaticData(RoleType _role_type, int _level) const {
    for (const auto& r : WeaponDataList)
        if (r.Role_Type == static_cast<int>(_role_type) && r.Level == _level) return r;
    WeaponStruct none{};
    none.ID = -1;
    return none;
}

std::vector<RoleType> ReadWeaponData::GetAllWeapon() const {
    std::vector<RoleType> out;
    for (const auto& r : WeaponDataList) {
        auto t = static_cast<RoleType>(r.Role_Type);
        // The linear search keeps first-seen order: rows with roles 2, 1, 2 give 2, 1.
        if (std::find(out.begin(), out.end(), t) == out.end()) out.push_back(t);
    }
    return out;
}
