// The arc of lobbed shells, bombs and jumps: a quadratic Bezier curve from the start over an
// apex 10 above the midpoint to the aim point, sampled at k / N for k = 0 .. N - 1.
#pragma once

#include <vector>

#include "engine/math/vector.h"

class LobbedPath {
  public:
    // Fills the three control points (start, apex, aim) and answers the apex.
    static engine::Vector3 ControlPoints(engine::Vector3 start, engine::Vector3 aim,
                                         std::vector<engine::Vector3>& controls);
    // N samples of the curve through the first three control points.
    static std::vector<engine::Vector3> ThirdOrder(const std::vector<engine::Vector3>& controls,
                                                   int n);
};
