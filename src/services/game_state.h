// Whether a battle is running: screens ignore battle-end calls while the state is `Waiting`.
#pragma once

enum class GameState {
    Gaming = 0,
    Waiting = 1,
};
