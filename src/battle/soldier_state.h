// What a soldier is doing, as the role behaviours animate it; DEATH means dead.
#pragma once

enum class SoldierState {
    NONE = 0,
    IDLE = 1,
    MOVE = 2,
    MOVEATTACK = 3,
    BACKATTACK = 4,
    IDLEATTACK = 5,
    DEATH = 6,
    LANDING = 7,
    LANDINGFALSE = 8,
};
