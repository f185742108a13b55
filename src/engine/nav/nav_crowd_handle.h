// A crowd slot as an agent holds it: Detour reuses indices of agents that left, so the slot
// carries a generation that a later occupant never shares.
#pragma once

#include <cstdint>

namespace engine {

struct NavCrowdHandle {
    int index = -1;
    uint32_t generation = 0;
};

}  // namespace engine
