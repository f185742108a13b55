// What the autopilot and its errands read off the screens: whether a widget shows, whether a
// button takes a press, and a shown widget by name.
#pragma once

#include <string_view>

#include "engine/core/game_object.h"

namespace app {

bool Shown(const engine::GameObject* go);
bool Shown(const engine::Ref<engine::GameObject>& go);
// Shown, and a button on it (if any) is interactable.
bool Usable(const engine::GameObject* go);
// The first shown descendant of `root` with that name, breadth first.
engine::Transform* FindShown(engine::Transform* root, std::string_view name);

}  // namespace app
