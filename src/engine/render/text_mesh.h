// A text shown in the 3D scene (a number plate over a map marker): string, colour and size.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace engine {

class TextMesh : public Component {
  public:
    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }

  private:
    std::string text_;
    Color color_ = Color::White();
    int fontSize_ = 0;
};

}  // namespace engine
