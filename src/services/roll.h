// One rolling figure: random digits on a text for a while, then its final value.
#pragma once

#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "services/roll_type.h"

struct Roll {
    engine::Ref<engine::Text> text;
    float timer = 1;
    int64_t number = 0;
    RollType rollType = RollType::none;
};
