/*
 * Turns the JSON template settings into prefab factories that the map can later create objects
 * from. RegisterLobbyMapContent reads the settings once and registers a factory for each group,
 * one for the common marker and one for each listed boss type. The factories run later, each time
 * a prefab is created, and work from their own copies of the settings. Missing or broken settings
 * are logged and treated as empty, so the common marker is still registered, with default values.
 */
#include "lobby/lobby_map_content.h"

#include <string>

#include "engine/log/debug.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/resources/resources.h"
#include "lobby/level_item.h"
#include "lobby/level_item_list.h"
#include "lobby/ui_level_control.h"

namespace LobbyMapContent {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using engine::json::Json;

// Returns a reference into j, so j must outlive the result; a temporary must not be passed. The
// static empty object gives a missing or wrongly typed section something lasting to refer to.
const Json& Section(const Json& j, const char* key) {
    static const Json empty = Json::object();
    auto it = j.find(key);
    return it != j.end() && it->is_object() ? *it : empty;
}

Vector3 Vec(const Json& j, const char* key, Vector3 fallback) {
    auto it = j.find(key);
    // Only an array of exactly three entries is used; a shorter or longer one gives the fallback.
    if (it == j.end() || !it->is_array() || it->size() != 3) return fallback;
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

// The form for list entries: one that is not an array of three becomes the zero vector, which puts
// the point at its parent's origin.
Vector3 Vec(const Json& v) {
    return v.is_array() && v.size() == 3
               ? Vector3{v[0].get<float>(), v[1].get<float>(), v[2].get<float>()}
               : Vector3{};
}

GameObject* Child(const std::string& name, Transform* parent, bool active = true,
                  Vector3 at = Vector3()) {
    GameObject* g = GameObject::Create(name, parent);
    g->GetTransform()->SetLocalPosition(at);
    if (!active) g->SetActive(false);
    return g;
}

void RegisterGroup(const std::string& number, const Json& t) {
    engine::Resources::RegisterPrefab(
        UILevelControl::kGroupTemplate + number, [number, t](Transform* parent) {
            GameObject* g = GameObject::Create(number, parent);
            auto* list = g->AddComponent<LevelItemList>();
            list->group_index = t.value("next", 0);
            list->start = Child("start", g->GetTransform(), true, {0, 0, t.value("start", 0.0f)})
                              ->GetTransform();
            list->end =
                Child("end", g->GetTransform(), true, {0, 0, t.value("end", 0.0f)})->GetTransform();
            // The points keep the order of the settings, and their names count from point_0. The
            // super points restart at super_0, so the number in a name equals the index in its own
            // list.
            int i = 0;
            for (const Json& p : t.value("points", Json::array()))
                list->public_Birth_point.push_back(
                    Child("point_" + std::to_string(i++), g->GetTransform(), true, Vec(p))
                        ->GetTransform());
            i = 0;
            for (const Json& p : t.value("super", Json::array()))
                list->super_Birth_point.push_back(
                    Child("super_" + std::to_string(i++), g->GetTransform(), true, Vec(p))
                        ->GetTransform());
            return g;
        });
}

void RegisterMarker(const std::string& path, const std::string& name, const Json& t) {
    engine::Resources::RegisterPrefab(path, [name, t](Transform* parent) {
        GameObject* g = GameObject::Create(name, parent);
        Transform* root = g->GetTransform();
        auto* mesh = g->AddComponent<engine::MeshRenderer>();
        mesh->SetSharedMaterial(engine::Material::Create("Lobby/LevelMarker", name));
        auto* box = g->AddComponent<engine::BoxCollider>();
        box->SetSize(Vec(t, "colliderSize", {1, 1, 1}));
        // By default the box is 1 high with its centre at 0.5, so it reaches from 0 to 1 above the
        // marker's origin.
        box->SetCenter(Vec(t, "colliderCenter", {0, 0.5f, 0}));
        auto* item = g->AddComponent<LevelItem>();
        item->renderer = mesh;

        // The flag, the plate, the sign and the click effect all start inactive and are handed to
        // LevelItem. The root with its mesh and collider stays active.
        GameObject* flag = Child("Unlock_Obj", root, false);
        Child("Level", flag->GetTransform())->AddComponent<engine::TextMesh>();
        auto* flagMesh =
            Child("SM_Flag_002", flag->GetTransform())->AddComponent<engine::MeshRenderer>();
        engine::MaterialRef flagMat = engine::Material::Create("Lobby/Flag", "SM_Flag_002");
        flagMat->SetFloat("_StarNumb", 0);
        flagMesh->SetSharedMaterial(flagMat);
        item->Unlock_Obj = flag;

        GameObject* plate = Child("Unlocked_Obj", root, false);
        plate->AddComponent<engine::TextMesh>();
        item->Unlocked_Obj = plate;

        GameObject* sign = Child("surprised_obj", root, false);
        sign->AddComponent<engine::TextMesh>();
        Child("time", sign->GetTransform())->AddComponent<engine::TextMesh>();
        item->surprised_obj = sign;

        GameObject* effect = Child("clickEffect", root, false);
        effect->AddComponent<engine::MeshRenderer>();
        item->clickEffect = effect;

        // This point stays active and is not stored in a LevelItem field here, so its name "boss"
        // matters to code that looks for it.
        Child("boss", root, true, Vec(t, "bossPoint", {0, 1.2f, 0}));
        return g;
    });
}

}  // namespace

Json Settings() {
    auto text = engine::Resources::LoadText(kSettings);
    if (!text) {
        engine::Debug::LogError(std::string(kSettings) + ": template settings not found");
        return Json::object();
    }
    try {
        // Parse reports bad text by throwing. The error is caught here, so callers always get an
        // object and can use their defaults.
        return engine::json::Parse(*text);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string(kSettings) + ": " + e.what());
        return Json::object();
    }
}

void RegisterLobbyMapContent() {
    // Kept in a local variable because Section returns references into it for the groups and the
    // marker.
    const Json settings = Settings();
    for (const auto& [number, t] : Section(settings, "groups").items()) RegisterGroup(number, t);
    const Json& marker = Section(settings, "marker");
    RegisterMarker(UILevelControl::kMarkerTemplate, "public", marker);
    auto it = settings.find("bossMarkers");
    if (it != settings.end() && it->is_array())
        for (const Json& n : *it) {
            const std::string type = std::to_string(n.get<int>());
            // Boss markers share the settings of the common one and differ in path and name: an
            // entry 2 adds "2" to the template path and names the object "boss_2".
            RegisterMarker(UILevelControl::kBossMarkerTemplate + type, "boss_" + type, marker);
        }
}

}  // namespace LobbyMapContent
