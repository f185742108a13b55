/*
 * Builds materials from manifest assets and keeps their properties in three maps, one for each
 * kind of value. Load looks in the render system's cache first, then turns the asset's JSON into a
 * material through the same setters that callers use. The cache and its users hold the same shared
 * pointer, so a change to a loaded material shows for all of them; Copy breaks that link.
 */
#include "engine/render/material.h"

#include <cstdlib>

#include "engine/log/debug.h"
#include "engine/render/render_system.h"
#include "engine/resources/resources.h"

namespace engine {

namespace {

// Leaves out untouched and returns false unless the value is an array of 3 or 4 numbers or a valid
// hex string. Array components are taken as they are, without clamping to 0..1.
bool ReadColor(const json::Json& j, Color& out) {
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        for (const auto& v : j)
            if (!v.is_number()) return false;
        out = Color(j[0].get<float>(), j[1].get<float>(), j[2].get<float>(),
                    j.size() == 4 ? j[3].get<float>() : 1.0f);
        return true;
    }
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (s.size() != 7 && s.size() != 9) return false;
        if (s[0] != '#') return false;
        char* end = nullptr;
        unsigned long v = std::strtoul(s.c_str() + 1, &end, 16);
        // Parsing must reach the end of the string, so a stray character such as the G in #12G456
        // rejects the colour.
        if (*end != '\0') return false;
        // Six digits get an opaque alpha byte appended: #FF8000 gives 0xFF8000, then 0xFF8000FF,
        // which the shifts below read as 1, 0.502, 0, 1.
        if (s.size() == 7) v = (v << 8) | 0xFF;
        out = Color(((v >> 24) & 0xFF) / 255.0f, ((v >> 16) & 0xFF) / 255.0f,
                    ((v >> 8) & 0xFF) / 255.0f, (v & 0xFF) / 255.0f);
        return true;
    }
    return false;
}

// Sections that are missing or of the wrong type are skipped, so a partly malformed asset still
// yields a material. The asset's name serves as the shader name until a shader entry replaces it.
MaterialRef FromAsset(const Asset& asset) {
    const json::Json& p = asset.properties;
    auto m = Material::Create(asset.Name(), asset.Name());
    if (!p.is_object()) return m;
    if (auto it = p.find("shader"); it != p.end() && it->is_string())
        m->SetShaderName(it->get<std::string>());
    if (auto it = p.find("floats"); it != p.end() && it->is_object())
        for (auto f = it->begin(); f != it->end(); ++f)
            if (f->is_number()) m->SetFloat(f.key(), f->get<float>());
    if (auto it = p.find("colors"); it != p.end() && it->is_object())
        for (auto c = it->begin(); c != it->end(); ++c) {
            Color col;
            if (ReadColor(*c, col))
                m->SetColor(c.key(), col);
            else
                Debug::LogError(Concat("material ", asset.path, ": bad colour ", c.key()));
        }
    if (auto it = p.find("textures"); it != p.end() && it->is_object())
        for (auto t = it->begin(); t != it->end(); ++t)
            if (t->is_string()) m->SetTexture(t.key(), t->get<std::string>());
    return m;
}

}  // namespace

Material::Material(std::string shader, std::string name)
    : shader_(std::move(shader)), name_(std::move(name)) {}

MaterialRef Material::Create(std::string shader, std::string name) {
    return std::make_shared<Material>(std::move(shader), std::move(name));
}

MaterialRef Material::Copy(const MaterialRef& source) {
    return source ? std::make_shared<Material>(*source) : nullptr;
}

MaterialRef Material::Load(std::string_view path) {
    auto& cache = RenderSystem::Get().materials;
    std::string key(path);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    AssetRef asset = Resources::LoadAsset("Materials", path);
    // A failed lookup is not cached, so the next call for this path tries LoadAsset again.
    if (!asset) return nullptr;
    MaterialRef m = FromAsset(*asset);
    cache.emplace(std::move(key), m);
    return m;
}

bool Material::HasProperty(std::string_view name) const {
    return floats_.contains(name) || colors_.contains(name) || textures_.contains(name);
}

void Material::SetFloat(std::string_view name, float value) {
    // The maps compare with std::less<>, so find takes the string_view directly and a std::string
    // key is built only for a new property.
    if (auto it = floats_.find(name); it != floats_.end())
        it->second = value;
    else
        floats_.emplace(std::string(name), value);
}

float Material::GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetColor(std::string_view name, Color value) {
    if (auto it = colors_.find(name); it != colors_.end())
        it->second = value;
    else
        colors_.emplace(std::string(name), value);
}

Color Material::GetColor(std::string_view name) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? Color::Clear() : it->second;
}

namespace {
// Creates the slot on first write with no texture, offset 0 and scale 1. Setting only an offset
// therefore makes HasProperty true while GetTexture still returns an empty string.
Material::TextureSlot& Slot(std::map<std::string, Material::TextureSlot, std::less<>>& m,
                            std::string_view name) {
    auto it = m.find(name);
    if (it == m.end()) it = m.emplace(std::string(name), Material::TextureSlot{}).first;
    return it->second;
}
}  // namespace

void Material::SetTexture(std::string_view name, std::string texture) {
    Slot(textures_, name).texture = std::move(texture);
}
std::string Material::GetTexture(std::string_view name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? std::string() : it->second.texture;
}
void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
    Slot(textures_, name).offset = offset;
}
Vector2 Material::GetTextureOffset(std::string_view name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? Vector2() : it->second.offset;
}
void Material::SetTextureScale(std::string_view name, Vector2 scale) {
    Slot(textures_, name).scale = scale;
}
Vector2 Material::GetTextureScale(std::string_view name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? Vector2(1, 1) : it->second.scale;
}

}  // namespace engine
