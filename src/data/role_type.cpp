/*
 * Converts roles to and from their names by scanning the table that the JSON enum macro registers,
 * so both directions agree. Matching is exact: "rifleman" finds nothing.
 */
#include "data/role_type.h"

namespace DataStruct {

namespace {
const auto& kNames = engine::json::EnumNames<RoleType>::kMembers;
}  // namespace

std::string RoleTypeName(RoleType type) {
    for (const auto& [t, name] : kNames)
        if (t == type) return std::string(name);
    return std::to_string(static_cast<int>(type));
}

std::optional<RoleType> RoleTypeFromName(std::string_view name) {
    for (const auto& [t, n] : kNames)
        if (n == name) return t;
    return std::nullopt;
}

}  // namespace DataStruct
