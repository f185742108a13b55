// The shot and effect templates of the shotgun, rocket, grenade, flame, electric and strike
// weapons, and the weapon parts they add to the role models. Their numbers come from
// "Tuning/Weapons".
#pragma once

class SoldierBase;

namespace WeaponTemplates {

inline constexpr const char* kShotgunShot = "Prefab/Soldier/Battle/Bullet/SGweapon";
inline constexpr const char* kRocket = "Prefab/Soldier/Battle/Bullet/BazookaWeapon";
inline constexpr const char* kGrenade = "Prefab/Soldier/Battle/Bullet/GrenadierMove";
inline constexpr const char* kArc = "Prefab/Soldier/Battle/Bullet/FXLine";
inline constexpr const char* kStrike = "Prefab/Soldier/Battle/Bullet/DogrobberWeapon";  // + 1..4
inline constexpr const char* kStrikeRocket = "Prefab/Soldier/Battle/Bullet/DogrobberRocket";
inline constexpr const char* kRocketBoom = "Prefab/WeaponEffect/RPG_boom";
inline constexpr const char* kGrenadeBoom = "Prefab/WeaponEffect/Grenade_boom";

// Registers every template above by its path.
void Register();
// Gives a freshly built role model its weapon templates and parts.
void EquipRole(SoldierBase* model);

}  // namespace WeaponTemplates
