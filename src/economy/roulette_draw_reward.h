// A slot of the simple draw model: position, item type, amount, chest id, weight and whether
// it has been drawn.
#pragma once

#include <cstdint>

struct RouletteDrawReward {
    int _index = 0;
    int _type = 0;
    int64_t _number = 0;
    int _ID = 0;
    int _weight = 0;
    int _is_extract = 0;
};
