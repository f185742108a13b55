// What a role's level-up improves, as the upgrade preview lists it.
#pragma once

namespace DataStruct {

enum class UpLevelType {
    NONE = 0,
    HP = 1,
    ATTACK = 2,
    CRITICAL = 3,
    ATTACKRATE = 4,
    WEAPONUP = 5,
};

}  // namespace DataStruct
