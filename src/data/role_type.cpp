#include "data/role_type.h"

#include <array>
#include <utility>

namespace DataStruct {

namespace {
constexpr std::array<std::pair<RoleType, std::string_view>, 10> kNames{{
    {RoleType::NONE, "NONE"},
    {RoleType::RIFLEMAN, "RIFLEMAN"},
    {RoleType::SGMAN, "SGMAN"},
    {RoleType::MEDIC, "MEDIC"},
    {RoleType::GRENADIER, "GRENADIER"},
    {RoleType::BAZOOKA, "BAZOOKA"},
    {RoleType::FIREBAT, "FIREBAT"},
    {RoleType::DOGROBBER, "DOGROBBER"},
    {RoleType::COMMANDER, "COMMANDER"},
    {RoleType::SNIPER, "SNIPER"},
}};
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
