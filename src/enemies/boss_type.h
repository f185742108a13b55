// The kinds whose skills the older boss controller holds (the monster record's key); other keys
// are kept as plain numbers and have no skill.
#pragma once

enum class BossType : int {
    BOSS_6 = 106,
    BOSS_7 = 107,
    BOSS_8 = 108,
    BOSS_9 = 109,
    BOSS_10 = 110,
};
