/*
 * ControlPoints lays out the three points of an arc and ThirdOrder samples it by interpolating
 * between two interpolated points.
 */
#include "enemies/lobbed_path.h"

using engine::Vector3;

Vector3 LobbedPath::ControlPoints(Vector3 start, Vector3 aim, std::vector<Vector3>& controls,
                                  float height) {
    Vector3 mid = start + (aim - start) * 0.5f;
    Vector3 apex(mid.x, mid.y + height, mid.z);
    // The points are appended, and ThirdOrder reads the first three, so the list should come in
    // empty.
    controls.push_back(start);
    controls.push_back(apex);
    controls.push_back(aim);
    return apex;
}

std::vector<Vector3> LobbedPath::ThirdOrder(const std::vector<Vector3>& c, int n) {
    std::vector<Vector3> points;
    if (c.size() < 3 || n <= 0) return points;
    points.reserve(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
        // With n = 4, t is 0, 0.25, 0.5 and 0.75; the aim point itself is not sampled.
        float t = static_cast<float>(k) / static_cast<float>(n);
        Vector3 a = Vector3::LerpUnclamped(c[0], c[1], t);
        Vector3 b = Vector3::LerpUnclamped(c[1], c[2], t);
        points.push_back(Vector3::LerpUnclamped(a, b, t));
    }
    return points;
}
