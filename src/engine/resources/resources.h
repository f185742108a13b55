// Loading by resource path. Object templates are builder functions registered by path (the
// registry is shared by every engine of the process); text assets are files under
// assets/Resources; sprites, materials and clips are named in manifests. A miss answers none.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/json.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace engine {

class GameObject;
class Transform;

// An object template: builds a fresh copy of its object under a parent.
class Prefab {
  public:
    using Builder = std::function<GameObject*(Transform* parent)>;
    Prefab(std::string path, Builder builder)
        : path_(std::move(path)), builder_(std::move(builder)) {}
    const std::string& Path() const { return path_; }
    const Builder& GetBuilder() const { return builder_; }

  private:
    std::string path_;
    Builder builder_;
};
using PrefabRef = std::shared_ptr<const Prefab>;

// A named entry of a manifest (sprite, material, clip): its path and properties.
struct Asset {
    std::string kind;
    std::string path;
    json::Json properties;
    std::string Name() const { return path.substr(path.find_last_of('/') + 1); }
};
using AssetRef = std::shared_ptr<const Asset>;

class Resources {
  public:
    static void RegisterPrefab(std::string path, Prefab::Builder builder);
    static PrefabRef LoadPrefab(std::string_view path);
    // A template made from a builder without a path (a screen's own row template).
    static PrefabRef MakePrefab(std::string name, Prefab::Builder builder);

    // Text of assets/Resources/<path> with .json, .txt or .bytes, or the path as written.
    static std::optional<std::string> LoadText(std::string_view path);
    // Text of a file below the streaming-assets folder.
    static std::optional<std::string> LoadStreamingText(std::string_view relativePath);

    // An entry of the manifest "<kind>" (assets/Resources/Manifests/<kind>.json, an object of
    // path to properties).
    static AssetRef LoadAsset(std::string_view kind, std::string_view path);
    static std::vector<std::string> AssetPaths(std::string_view kind);
};

// Builds a copy of a template; its objects wake (Awake, OnEnable) before this returns.
GameObject* Instantiate(const PrefabRef& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const PrefabRef& prefab, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
// Objects made inside the callback wake together when it returns, in creation order.
void BuildTogether(const std::function<void()>& build);

}  // namespace engine
