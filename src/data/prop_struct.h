// Props held by the player: the prop type (1 bomb, 2 slow-down, 3 time acceleration, 4 signal
// gun) and how many.
#pragma once

#include <cstdint>

#include "engine/json/json.h"

struct PropStruct {
    int _type = 0;
    int64_t _number = 0;
};

ENGINE_JSON_RECORD(PropStruct, _type, _number)
