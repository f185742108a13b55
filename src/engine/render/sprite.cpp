#include "engine/render/sprite.h"

#include "engine/render/render_system.h"
#include "engine/resources/resources.h"

namespace engine {

Sprite::Sprite(std::string path, float width, float height, Vector2 pivot)
    : path_(std::move(path)), width_(width), height_(height), pivot_(pivot) {}

SpriteRef Sprite::Create(std::string path, float width, float height, Vector2 pivot) {
    return std::make_shared<const Sprite>(std::move(path), width, height, pivot);
}

SpriteRef Sprite::Load(std::string_view path) {
    auto& cache = RenderSystem::Get().sprites;
    std::string key(path);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    AssetRef asset = Resources::LoadAsset("Sprites", path);
    if (!asset) return nullptr;
    const json::Json& p = asset->properties;
    auto number = [&](const char* k, float def) {
        auto it = p.is_object() ? p.find(k) : p.end();
        return it != p.end() && it->is_number() ? it->get<float>() : def;
    };
    Vector2 pivot{0.5f, 0.5f};
    if (p.is_object())
        if (auto it = p.find("pivot"); it != p.end() && it->is_array() && it->size() == 2 &&
                                       (*it)[0].is_number() && (*it)[1].is_number())
            pivot = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    auto s = Create(key, number("width", 100), number("height", 100), pivot);
    cache.emplace(std::move(key), s);
    return s;
}

}  // namespace engine
