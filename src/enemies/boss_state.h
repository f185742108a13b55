// What the older boss controller is doing; drives its animator parameters.
#pragma once

enum class BossState {
    NONE = 0,
    IDLE = 1,
    MOVE = 2,
    ATTACK = 3,
    DEATH = 4,
    SKILL = 5,
};
