// A battle map as its asset "Maps/<number>" describes it: ground, buildings, birth and spawn
// points, navigation and camera settings. The battle scene "Fight_Level_00<number>" is built
// from it by the scenes' composition.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/nav/nav_mesh_source.h"

struct BattleMap {
    struct Building {
        std::string name;
        engine::Vector3 center;
        engine::Vector3 size{1, 1, 1};
        float rotationY = 0;
    };

    static constexpr const char* kScenePrefix = "Fight_Level_00";
    static constexpr int kGroundLayer = 14;
    static constexpr int kBuildingLayer = 8;

    int number = 0;
    engine::Vector3 groundCenter;
    float groundSizeX = 100;
    float groundSizeZ = 100;
    std::vector<Building> buildings;
    std::vector<engine::Vector3> birthPoints;
    std::vector<engine::Vector3> spawnPoints;
    engine::NavMeshBuildSettings navigation;
    float fieldOfView = 60;

    // The map of that number; none (and a logged error naming the field) when its asset is
    // missing or malformed.
    static std::optional<BattleMap> Load(int number);
    // The scene name of a map number.
    static std::string SceneName(int number);

    engine::NavMeshSource NavSource() const;
};
