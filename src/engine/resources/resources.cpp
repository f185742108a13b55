#include "engine/resources/resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/core/internals.h"

namespace engine {

namespace {
std::unordered_map<std::string, PrefabRef>& PrefabRegistry() {
    static std::unordered_map<std::string, PrefabRef> registry;
    return registry;
}

std::optional<std::string> ReadFile(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    if (!f) return std::nullopt;
    std::ostringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// Refuses paths that climb out of their folder.
bool SafeRelative(std::string_view path) {
    std::filesystem::path p(path);
    if (p.is_absolute()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}
}  // namespace

void Resources::RegisterPrefab(std::string path, Prefab::Builder builder) {
    auto prefab = std::make_shared<const Prefab>(path, std::move(builder));
    PrefabRegistry()[std::move(path)] = std::move(prefab);
}

PrefabRef Resources::LoadPrefab(std::string_view path) {
    auto& reg = PrefabRegistry();
    auto it = reg.find(std::string(path));
    return it == reg.end() ? nullptr : it->second;
}

PrefabRef Resources::MakePrefab(std::string name, Prefab::Builder builder) {
    return std::make_shared<const Prefab>(std::move(name), std::move(builder));
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto& in = EngineInternals::In();
    std::string key(path);
    auto it = in.textCache.find(key);
    if (it != in.textCache.end()) return it->second;
    std::optional<std::string> text;
    if (SafeRelative(path)) {
        std::filesystem::path base = std::filesystem::path(in.dataPath) / "Resources";
        for (const char* ext : {".json", ".txt", ".bytes", ""}) {
            text = ReadFile(base / (key + ext));
            if (text) break;
        }
    }
    in.textCache.emplace(key, text);
    return text;
}

std::optional<std::string> Resources::LoadStreamingText(std::string_view relativePath) {
    if (!SafeRelative(relativePath)) return std::nullopt;
    return ReadFile(std::filesystem::path(EngineInternals::In().streamingAssetsPath) /
                    std::string(relativePath));
}

namespace {
const json::Json& Manifest(std::string_view kind) {
    auto& in = EngineInternals::In();
    std::string key(kind);
    auto it = in.manifests.find(key);
    if (it != in.manifests.end()) return it->second;
    json::Json m = json::Json::object();
    if (auto text = Resources::LoadText("Manifests/" + key)) {
        try {
            m = json::Parse(*text);
        } catch (const std::exception& e) {
            Debug::LogError(Concat("manifest ", key, ": ", e.what()));
        }
    }
    return in.manifests.emplace(key, std::move(m)).first->second;
}
}  // namespace

AssetRef Resources::LoadAsset(std::string_view kind, std::string_view path) {
    const json::Json& m = Manifest(kind);
    auto it = m.find(std::string(path));
    if (it == m.end()) return nullptr;
    auto a = std::make_shared<Asset>();
    a->kind = std::string(kind);
    a->path = std::string(path);
    a->properties = *it;
    return a;
}

std::vector<std::string> Resources::AssetPaths(std::string_view kind) {
    std::vector<std::string> out;
    for (auto it = Manifest(kind).begin(); it != Manifest(kind).end(); ++it)
        out.push_back(it.key());
    return out;
}

GameObject* Instantiate(const PrefabRef& prefab, Transform* parent) {
    if (!prefab) throw NullReferenceError("Instantiate of a missing template");
    GameObject* made = nullptr;
    BuildTogether([&] {
        made = prefab->GetBuilder()(parent);
        if (made) {
            if (parent && made->GetTransform()->Parent() != parent)
                made->GetTransform()->SetParent(parent, false);
            made->SetName(made->Name() + "(Clone)");
        }
    });
    return made;
}

GameObject* Instantiate(const PrefabRef& prefab, Vector3 position, Quaternion rotation,
                        Transform* parent) {
    if (!prefab) throw NullReferenceError("Instantiate of a missing template");
    GameObject* made = nullptr;
    BuildTogether([&] {
        made = prefab->GetBuilder()(parent);
        if (made) {
            if (parent && made->GetTransform()->Parent() != parent)
                made->GetTransform()->SetParent(parent, false);
            made->GetTransform()->SetPositionAndRotation(position, rotation);
            made->SetName(made->Name() + "(Clone)");
        }
    });
    return made;
}

}  // namespace engine
