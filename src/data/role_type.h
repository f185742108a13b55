// The nine soldier roles. Save files key roles by these member names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/json/json.h"

namespace DataStruct {

enum class RoleType {
    NONE = 0,
    RIFLEMAN = 1,
    SGMAN = 2,
    MEDIC = 3,
    GRENADIER = 4,
    BAZOOKA = 5,
    FIREBAT = 6,
    DOGROBBER = 7,
    COMMANDER = 8,
    SNIPER = 9,
};

// The member name ("RIFLEMAN"); the number as text for a value outside the enumeration.
std::string RoleTypeName(RoleType type);
// The member of that name; none for an unknown name.
std::optional<RoleType> RoleTypeFromName(std::string_view name);

}  // namespace DataStruct

ENGINE_JSON_ENUM_NAMES(DataStruct::RoleType, NONE, RIFLEMAN, SGMAN, MEDIC, GRENADIER, BAZOOKA,
                       FIREBAT, DOGROBBER, COMMANDER, SNIPER)
