// Draws the mesh of the object's mesh filter (state only).
#pragma once

#include "engine/render/renderer.h"

namespace engine {

class MeshRenderer : public Renderer {};

}  // namespace engine
