// One sign-in reward: an item type (0 for none) and its amount, or a chest's table id.
#pragma once

#include <cstdint>

struct RewardDataStruct {
    int type = 0;
    int64_t number = 0;
};
