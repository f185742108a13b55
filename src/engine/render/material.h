// A material as a property bag: a shader name and floats, colours and textures by property
// name. Nothing is drawn, so a property exists once it is set (or listed in the asset) and an
// absent one reads as zero (colours as clear, textures as none), as a shader without it would.
//
// Materials are shared by handle (`MaterialRef`): a material loaded by path is one asset that
// every user of the path shares within an engine; `Copy` makes an independent instance.
// Assets come from the manifest "Materials" (assets/Resources/Manifests/Materials.json):
//
//   { "UI/Click": { "shader": "UI/Click", "floats": { "_Click": 0 },
//                   "colors": { "_Color": [1, 1, 1, 1] }, "textures": { "_MainTex": "UI/a" } } }
//
// Every key is optional; a colour is [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB[AA]".
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/vector.h"

namespace engine {

class Material;
using MaterialRef = std::shared_ptr<Material>;

class Material {
  public:
    struct TextureSlot {
        std::string texture;  // the texture's resource path; empty: none
        Vector2 offset{0, 0};
        Vector2 scale{1, 1};
    };

    explicit Material(std::string shader = "Standard", std::string name = "");

    static MaterialRef Create(std::string shader, std::string name = "");
    // A new material with the same shader, name and properties (none for none).
    static MaterialRef Copy(const MaterialRef& source);
    // The shared asset of that path from the manifest; none when the manifest lacks it.
    static MaterialRef Load(std::string_view path);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& ShaderName() const { return shader_; }
    void SetShaderName(std::string shader) { shader_ = std::move(shader); }

    bool HasProperty(std::string_view name) const;

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }

    void SetColor(std::string_view name, Color value);
    Color GetColor(std::string_view name) const;
    // The main colour, property "_Color".
    Color GetColor() const { return GetColor("_Color"); }
    void SetColor(Color value) { SetColor("_Color", value); }

    void SetTexture(std::string_view name, std::string texture);
    std::string GetTexture(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vector2 offset);
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vector2 scale);
    Vector2 GetTextureScale(std::string_view name) const;
    // The main texture, property "_MainTex".
    Vector2 MainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(Vector2 offset) { SetTextureOffset("_MainTex", offset); }

    const std::map<std::string, float, std::less<>>& Floats() const { return floats_; }
    const std::map<std::string, Color, std::less<>>& Colors() const { return colors_; }
    const std::map<std::string, TextureSlot, std::less<>>& Textures() const { return textures_; }

  private:
    std::string shader_;
    std::string name_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, TextureSlot, std::less<>> textures_;
};

}  // namespace engine
