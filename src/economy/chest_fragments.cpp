/*
 * Draws a chest's role fragments one by one, adds each to its role at once and collects the row
 * ids for display.
 */
#include "economy/chest_fragments.h"

#include "data/read_roles_data.h"
#include "engine/log/debug.h"
#include "engine/math/random.h"
#include "lobby/roles_data_manage.h"

std::vector<int> ChestFragments::Grant(const DataStruct::ChestStruct& chest) {
    // Upper bound exclusive; equal bounds give exactly Min_Number.
    int count = engine::Random::Range(chest.Min_Number, chest.Max_Number);
    std::vector<int> out;
    for (int i = 0; i < count; ++i) {
        auto type = static_cast<DataStruct::RoleType>(chest.GetRoleFragment());
        if (RolesDataManage::_instance) RolesDataManage::_instance->AddPieceNumber(type, 1);
        auto row =
            ReadRolesData::_instance ? ReadRolesData::_instance->GetStaticData(type, 1) : nullptr;
        // A fragment without a row has already been added to its role; only its id is left out, so
        // the answer can be shorter than count.
        if (row)
            out.push_back(row->ID);
        else
            engine::Debug::LogError("ChestFragments: no rank-1 role row of " +
                                    DataStruct::RoleTypeName(type));
    }
    return out;
}
