// A wheel slot as the roulette screen holds it.
#pragma once

#include <cstdint>

#include "engine/core/game_object.h"

struct TurnTableReward {
    int _index = 0;
    int _ID = 0;
    int _type = 0;
    int64_t _number = 0;
    int _box_ID = 0;
    int _weight = 0;
    int quality = 0;
    engine::Ref<engine::GameObject> _obj;
};
