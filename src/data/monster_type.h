// Kinds of monster records: the common enemies by strength and speed, and the boss.
#pragma once

namespace DataStruct {

enum class MonsterType {
    COMMON = 1,
    ATTACK = 2,
    SPEED = 3,
    STRONG = 4,
    SUPER_SPEED = 5,
    SUPER_STRONG = 6,
    SUPER_ATTACK = 7,
    SUPER = 8,
    BOSS = 9,
};

}  // namespace DataStruct
