// Small helpers that screen builders use to make their widget trees: rectangles, canvases,
// images, texts and buttons with the given names under a parent.
#pragma once

#include <string>

#include "engine/math/vector.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class WidgetBuilder {
  public:
    WidgetBuilder() = delete;

    // A rectangle of that size centred at `position` on its parent's centre.
    static engine::RectTransform* Rect(const std::string& name, engine::Transform* parent,
                                       engine::Vector2 size, engine::Vector2 position = {0, 0});
    // A rectangle that covers its parent.
    static engine::RectTransform* Stretch(const std::string& name, engine::Transform* parent);
    // A root canvas over the screen, drawn above canvases of a lower order.
    static engine::Canvas* Canvas(const std::string& name, engine::Transform* parent,
                                  int sortingOrder);
    static engine::Image* Image(const std::string& name, engine::Transform* parent,
                                engine::Vector2 size, engine::Vector2 position = {0, 0});
    // A full-screen image that stops every touch beneath it.
    static engine::Image* Mask(const std::string& name, engine::Transform* parent,
                               engine::Color color);
    // A text that takes no touches.
    static engine::Text* Text(const std::string& name, engine::Transform* parent,
                              engine::Vector2 size, engine::Vector2 position, int fontSize);
    // A button with an image; its caption, when named, is a child text of that name.
    static engine::Button* Button(const std::string& name, engine::Transform* parent,
                                  engine::Vector2 size, engine::Vector2 position,
                                  const std::string& captionName = "",
                                  engine::Text** caption = nullptr);
};
