// One prop button of the battle screen: its prop type, stock, cooldown and button object.
#pragma once

#include <cstdint>

#include "engine/core/game_object.h"

struct PropData {
    int _type = 0;
    int64_t _number = 0;
    int _timer = 0;
    engine::Ref<engine::GameObject> _obj;
};
