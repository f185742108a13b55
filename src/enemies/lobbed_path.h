// The arc of lobbed shells, bombs, jumps and leaps: a quadratic Bezier curve from the start
// over an apex above the midpoint to the aim point, sampled at k / N for k = 0 .. N - 1.
// Shells, bombs and jumps lift their apex 10 above the midpoint; a boss's leap sets its own.
#pragma once

#include <vector>

#include "engine/math/vector.h"

class LobbedPath {
  public:
    static constexpr float kLobHeight = 10;

    // Fills the three control points (start, apex `height` above the midpoint, aim) and
    // answers the apex.
    static engine::Vector3 ControlPoints(engine::Vector3 start, engine::Vector3 aim,
                                         std::vector<engine::Vector3>& controls,
                                         float height = kLobHeight);
    // N samples of the curve through the first three control points; none for N <= 0.
    static std::vector<engine::Vector3> ThirdOrder(const std::vector<engine::Vector3>& controls,
                                                   int n);
};
