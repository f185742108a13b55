// Small builders for the lobby's widget trees: a rect with a name, an image, a text, a button.
#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/math/vector.h"
#include "engine/ui/ui_all.h"

namespace LobbyWidgets {

// A widget centred at `pos` (from its parent's centre) of the given size.
engine::GameObject* Rect(const std::string& name, engine::Transform* parent,
                         engine::Vector2 size = {100, 100}, engine::Vector2 pos = {0, 0});
// The same with an image that takes hits.
engine::GameObject* Panel(const std::string& name, engine::Transform* parent,
                          engine::Vector2 size = {100, 100}, engine::Vector2 pos = {0, 0});
engine::Text* Label(const std::string& name, engine::Transform* parent,
                    engine::Vector2 size = {200, 60}, engine::Vector2 pos = {0, 0});
engine::Button* ButtonWidget(const std::string& name, engine::Transform* parent,
                             engine::Vector2 size = {160, 80}, engine::Vector2 pos = {0, 0});
// An image that takes no hits.
engine::Image* StillImage(const std::string& name, engine::Transform* parent,
                          engine::Vector2 size = {100, 100}, engine::Vector2 pos = {0, 0});
// The localised text of that type and key; the key itself while the text table lacks it.
std::string Txt(const std::string& type, const std::string& key);

}  // namespace LobbyWidgets
