/*
 * Turns a map asset into a BattleMap and a BattleMap into the navigation source. Load fills a
 * local map field by field, and the helpers throw on a malformed vector, so one catch handles
 * every bad field and no half-read map gets out. Only the ground is required; lists and settings
 * that are absent stay empty or keep the struct's defaults.
 */
#include "battle/battle_map.h"

#include "engine/json/json.h"
#include "engine/log/debug.h"
#include "engine/resources/resources.h"

using engine::Vector3;
using engine::json::Json;

namespace {

// `what` names the field in the error, so the logged line points at the faulty entry.
Vector3 Vec(const Json& j, const char* what) {
    if (!j.is_array() || j.size() != 3)
        throw engine::json::JsonError(what, "a list of three numbers");
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

// An absent key gives an empty list, not an error. A bad entry is named with its index, as in
// "spawnPoints[2]".
std::vector<Vector3> Points(const Json& doc, const char* key) {
    std::vector<Vector3> out;
    if (!doc.contains(key)) return out;
    for (size_t i = 0; i < doc[key].size(); ++i)
        out.push_back(Vec(doc[key][i], (std::string(key) + "[" + std::to_string(i) + "]").c_str()));
    return out;
}

}  // namespace

std::string BattleMap::SceneName(int number) {
    return kScenePrefix + std::to_string(number);
}

std::optional<BattleMap> BattleMap::Load(int number) {
    const std::string path = "Maps/" + std::to_string(number);
    auto text = engine::Resources::LoadText(path);
    if (!text) return std::nullopt;
    try {
        Json doc = engine::json::Parse(*text);
        BattleMap m;
        m.number = number;
        // at() throws when the key is missing, which makes the ground and its two sizes mandatory.
        const Json& ground = doc.at("ground");
        m.groundCenter = Vec(ground.at("center"), "ground.center");
        // The size list holds X first, then Z; the ground has no height of its own.
        m.groundSizeX = ground.at("size").at(0).get<float>();
        m.groundSizeZ = ground.at("size").at(1).get<float>();
        if (doc.contains("buildings"))
            for (const Json& b : doc["buildings"]) {
                Building bd;
                bd.name = b.value("name", "Building");
                // A building must give its center and size; its name and rotation may be left out.
                bd.center = Vec(b.at("center"), "buildings.center");
                bd.size = Vec(b.at("size"), "buildings.size");
                bd.rotationY = b.value("rotationY", 0.0f);
                m.buildings.push_back(bd);
            }
        m.birthPoints = Points(doc, "birthPoints");
        m.spawnPoints = Points(doc, "spawnPoints");
        if (doc.contains("navigation")) {
            const Json& n = doc["navigation"];
            // Each setting passes its current value as the fallback, so an asset may override just
            // one and keep the defaults of the others.
            m.navigation.cellSize = n.value("cellSize", m.navigation.cellSize);
            m.navigation.cellHeight = n.value("cellHeight", m.navigation.cellHeight);
            m.navigation.agentRadius = n.value("agentRadius", m.navigation.agentRadius);
        }
        if (doc.contains("camera"))
            m.fieldOfView = doc["camera"].value("fieldOfView", m.fieldOfView);
        return m;
    } catch (const std::exception& e) {
        // The path goes before the message, so the log tells which map failed as well as which
        // field.
        engine::Debug::LogError(path + ": " + e.what());
        return std::nullopt;
    }
}

engine::NavMeshSource BattleMap::NavSource() const {
    engine::NavMeshSource src;
    src.SetGroundRectangle(groundCenter, groundSizeX, groundSizeZ);
    // Buildings become obstacles with the same center, size and rotation the map gives them, so a
    // change to a building also changes where agents can walk.
    for (const auto& b : buildings) src.AddObstacle(b.center, b.size, b.rotationY);
    src.settings = navigation;
    return src;
}
