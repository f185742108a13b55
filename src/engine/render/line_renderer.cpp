/*
 * Resizes the polyline's point list and guards access to single points, checking each index
 * against the current count before the vector is touched.
 */
#include "engine/render/line_renderer.h"

#include <stdexcept>
#include <string>

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    // A negative count empties the list; cast unchecked, -1 would become a huge size.
    positions_.resize(static_cast<size_t>(count < 0 ? 0 : count));
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount())
        throw std::out_of_range("LineRenderer point out of bounds: " + std::to_string(index));
    return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= PositionCount())
        throw std::out_of_range("LineRenderer point out of bounds: " + std::to_string(index));
    positions_[static_cast<size_t>(index)] = position;
}

}  // namespace engine
