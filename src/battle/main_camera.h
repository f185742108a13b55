// The main camera's facing, for the markers that turn to the screen.
#pragma once

#include "engine/core/game_object.h"

namespace MainCamera {
// Turns the object to look the way the main camera looks; nothing without a main camera.
void FaceScreen(engine::GameObject* obj);
}  // namespace MainCamera
