// Everything game code uses of the render module: the state of what would be drawn, nothing
// drawn. Renderers (mesh, skinned mesh, line) with a shown/hidden switch and material slots;
// materials as property bags shared by handle, with per-renderer instances made on demand;
// sprites, materials and meshes as assets (sprites and materials from manifests, one shared
// asset per path within an engine); cameras with their projection; the screen's size as a
// setting of the running engine. Each class's header states its rules.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/ray.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/text_mesh.h"
