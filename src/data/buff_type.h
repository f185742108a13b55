// What an account buff raises.
#pragma once

namespace DataStruct {

enum class BuffType {
    UP_HP = 1,
    UP_GOLD = 2,
    UP_EXP = 3,
    UP_DAMAGE = 4,
    UP_FREQUENCY = 5,  // divides the interval between shots
    UP_CHANCE = 6,
    RECOVERY_HP = 7,
};

}  // namespace DataStruct
