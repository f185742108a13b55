// Weapon families of the weapon table.
#pragma once

namespace DataStruct {

enum class WeaponType {
    AR = 1,
    SG = 2,
    ElectricShock = 3,
    Grenade = 4,
    RPG = 5,
    FlameThrower = 6,
    Communication = 7,
    HG = 8,
    RF = 9,
};

}  // namespace DataStruct
