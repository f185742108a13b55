// Small helpers the screen builders use to make widget trees: rects, images, texts, buttons.
#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/math/vector.h"
#include "engine/ui/ui_all.h"

namespace UiBuild {

engine::GameObject* Rect(const std::string& name, engine::GameObject* parent,
                         engine::Vector2 pos = {0, 0}, engine::Vector2 size = {100, 100});
engine::GameObject* Img(const std::string& name, engine::GameObject* parent,
                        engine::Vector2 pos = {0, 0}, engine::Vector2 size = {100, 100});
engine::Text* Txt(const std::string& name, engine::GameObject* parent, engine::Vector2 pos = {0, 0},
                  engine::Vector2 size = {200, 60});
engine::Button* Btn(const std::string& name, engine::GameObject* parent,
                    engine::Vector2 pos = {0, 0}, engine::Vector2 size = {160, 100});
// A child by path below an object ("A/B"); none when missing.
engine::GameObject* Child(const engine::GameObject* root, const std::string& path);
engine::Text* ChildText(const engine::GameObject* root, const std::string& path);

}  // namespace UiBuild
