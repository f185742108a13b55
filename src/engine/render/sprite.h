// A picture by resource path: its size in pixels and its pivot. Sprites are shared, immutable
// assets (`SpriteRef`); one path answers one sprite within an engine. They come from the
// manifest "Sprites" (assets/Resources/Manifests/Sprites.json), an object of path to
// properties, all optional:
//
//   { "UI/公用/钻石图标": { "width": 64, "height": 64, "pivot": [0.5, 0.5] } }
//
// A path the manifest lacks answers none, so "when that picture exists" is a test for none.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/vector.h"

namespace engine {

class Sprite;
using SpriteRef = std::shared_ptr<const Sprite>;

class Sprite {
  public:
    Sprite(std::string path, float width, float height, Vector2 pivot = {0.5f, 0.5f});

    // A sprite made at run time (a picture read from a file, say).
    static SpriteRef Create(std::string path, float width, float height,
                            Vector2 pivot = {0.5f, 0.5f});
    static SpriteRef Load(std::string_view path);

    const std::string& Path() const { return path_; }
    // The last part of the path.
    std::string Name() const { return path_.substr(path_.find_last_of('/') + 1); }
    float Width() const { return width_; }
    float Height() const { return height_; }
    Vector2 Pivot() const { return pivot_; }

  private:
    std::string path_;
    float width_, height_;
    Vector2 pivot_;
};

}  // namespace engine
