// Boss kind, the monster record's key; keys outside the named ones are kept as plain numbers.
#pragma once

enum class BossBaseType : int {
    BOSS_6 = 106,
    BOSS_7 = 107,
    BOSS_8 = 108,
    BOSS_9 = 109,
    BOSS_10 = 110,
};
