// The tuning assets "Tuning/Soldier" and "Tuning/Weapons": the numbers the soldier and weapon
// templates are built with.
#pragma once

#include <string_view>

#include "engine/json/json.h"
#include "engine/math/vector.h"

namespace BattleTuning {
// The asset, read once per assets folder; an empty object when it is missing.
const engine::json::Json& Soldier();
// A number at section.key; the fallback when absent.
float Number(std::string_view section, std::string_view key, float fallback);
engine::Vector3 Vector(std::string_view section, std::string_view key, engine::Vector3 fallback);
// A number of a bullet kind ("ARweapon") by key ("speed", "radius").
float Bullet(std::string_view kind, std::string_view key, float fallback);
// The weapon tuning asset "Tuning/Weapons" (shot and effect templates of the six heavier roles).
const engine::json::Json& Weapons();
// A number of that asset at section.key; the fallback when absent.
float Weapon(std::string_view section, std::string_view key, float fallback);
}  // namespace BattleTuning
