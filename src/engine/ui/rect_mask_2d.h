// Clips its subtree to its own rectangle: a child outside it is neither drawn nor hit (the
// viewport of a scrolling list, say).
#pragma once

#include "engine/core/behaviour.h"

namespace engine {

class RectMask2D : public Behaviour {};

}  // namespace engine
