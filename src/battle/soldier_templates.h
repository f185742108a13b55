// The soldier templates: the soldier object, the nine role models (plain and advanced), the
// straight bullets, the hit and merge effects, the merge stars and the boost effect. Their
// numbers (collider sizes, bullet speeds, marker heights) come from "Tuning/Soldier".
#pragma once

#include <string>

namespace SoldierTemplates {

inline constexpr const char* kSoldierObject = "Prefab/Soldier/Battle/SoldierObject";
inline constexpr const char* kModel = "Prefab/Soldier/Battle/Soldier";
inline constexpr const char* kAdvancedModel = "Prefab/Soldier/Battle/Advanced/Soldier";
inline constexpr const char* kBullet = "Prefab/Soldier/Battle/Bullet/";
inline constexpr const char* kHitEnemy = "Prefab/WeaponEffect/hit_Enemy";
inline constexpr const char* kCompound = "Prefab/Soldier/Battle/Effect/Compound";
inline constexpr const char* kStarTwo = "Prefab/Soldier/Battle/Effect/StarTwo";
inline constexpr const char* kStarThree = "Prefab/Soldier/Battle/Effect/StarThree";
inline constexpr const char* kStrengthen = "Prefab/Soldier/Battle/Effect/Strengthen";

// Registers every template above by its path.
void Register();

}  // namespace SoldierTemplates
