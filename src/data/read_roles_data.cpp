/*
 * Loads the role rows on waking and answers queries over them: by id, by role and rank, and as
 * lists of distinct roles. A role can have several rows, one for each rank, so the list queries
 * remove repeats. GetTypeList builds on GetAllRole and GetStaticData.
 */
#include "data/read_roles_data.h"

#include <algorithm>
#include <stdexcept>

#include "data/instance_field.h"
#include "data/table_loader.h"

using DataStruct::RolesStruct;
using DataStruct::RoleType;

engine::Ref<ReadRolesData> ReadRolesData::_instance;

void ReadRolesData::Awake() {
    if (!InstanceField::Publish(_instance, this)) return;
    RolesDataList.clear();
    LoadData();
}

void ReadRolesData::OnDestroy() {
    InstanceField::Clear(_instance, this);
}

void ReadRolesData::LoadData() {
    assetText = kResource;
    bool ok = TableLoader::Load<DataStruct::RolesClass, RolesStruct>(
        kResource, JsonText, RolesDataClass, &DataStruct::RolesClass::role,
        [this](RolesStruct& r) { RolesDataList.Add(r.ID, std::make_shared<RolesStruct>(r)); });
    if (!ok) RolesDataList.clear();
}

std::shared_ptr<RolesStruct> ReadRolesData::GetStaticDataByID(int ID) const {
    return RolesDataList.At(ID, "ReadRolesData");
}

// A linear scan in table order, so the first match wins; callers must handle a null result.
std::shared_ptr<RolesStruct> ReadRolesData::GetStaticData(RoleType _type, int level) const {
    for (const auto& r : RolesDataList)
        if (r->Type == _type && r->Rank == level) return r;
    return nullptr;
}

std::vector<RoleType> ReadRolesData::GetAllRole() const {
    std::vector<RoleType> out;
    for (const auto& r : RolesDataList)
        if (std::find(out.begin(), out.end(), r->Type) == out.end()) out.push_back(r->Type);
    return out;
}

std::vector<RoleType> ReadRolesData::GetTypeList() const {
    std::vector<RoleType> list = GetAllRole();
    // Runs anew for each comparison, scanning the rows each time. With fewer than two roles it is
    // not called, so a missing rank-1 row then goes unnoticed.
    auto unlock = [this](RoleType t) {
        auto row = GetStaticData(t, 1);
        if (!row)
            throw std::out_of_range("ReadRolesData: role " + DataStruct::RoleTypeName(t) +
                                    " has no rank-1 row");
        return row->Unlook_Level;
    };
    // An exchange sort: each later role with a lower unlock level trades places with i.
    for (size_t i = 0; i < list.size(); ++i)
        for (size_t j = i + 1; j < list.size(); ++j)
            if (unlock(list[j]) < unlock(list[i])) std::swap(list[i], list[j]);
    // Unlock levels 5, 3, 1 become 3, 5, 1, then 1, 5, 3, then 1, 3, 5. Roles with equal levels
    // may end up out of table order.
    return list;
}

std::vector<RoleType> ReadRolesData::GetUnlockRole(int _unlock_level) const {
    std::vector<RoleType> out;
    // Rows of any rank count here, not just rank 1.
    for (const auto& r : RolesDataList)
        if (r->Unlook_Level == _unlock_level &&
            std::find(out.begin(), out.end(), r->Type) == out.end())
            out.push_back(r->Type);
    return out;
}
