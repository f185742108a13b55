// Physics rays are the engine's one ray type.
#pragma once

#include "engine/render/ray.h"
