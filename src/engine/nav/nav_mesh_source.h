// What a navigation mesh is baked from: the walkable ground of a map (triangles, or a
// rectangle on the x-z plane), the box obstacles standing on it and the bake settings.
#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace engine {

// A solid box the agents walk around: centre, full size, turn about the y axis in degrees
// (the engine's convention: +90 turns +x into -z).
struct NavMeshBox {
    Vector3 center;
    Vector3 size{1, 1, 1};
    float rotationY = 0;
};

struct NavMeshBuildSettings {
    float cellSize = 0.3f;       // x-z resolution of the voxel grid
    float cellHeight = 0.2f;     // y resolution
    float agentRadius = 0.5f;    // the mesh keeps this far from walls and ground edges
    float agentHeight = 2.0f;    // clearance under an obstacle that still lets an agent pass
    float agentMaxClimb = 0.4f;  // step height an agent walks up
    float agentMaxSlope = 45;    // steepest walkable ground, degrees
};

struct NavMeshSource {
    // Ground triangles: three indices into `groundVertices` each; either winding is taken.
    std::vector<Vector3> groundVertices;
    std::vector<int> groundIndices;
    std::vector<NavMeshBox> obstacles;
    NavMeshBuildSettings settings;

    // Replaces the ground with a flat rectangle of `sizeX` by `sizeZ` centred on `center`.
    void SetGroundRectangle(Vector3 center, float sizeX, float sizeZ) {
        float hx = sizeX * 0.5f, hz = sizeZ * 0.5f;
        groundVertices = {{center.x - hx, center.y, center.z - hz},
                          {center.x - hx, center.y, center.z + hz},
                          {center.x + hx, center.y, center.z + hz},
                          {center.x + hx, center.y, center.z - hz}};
        groundIndices = {0, 1, 2, 0, 2, 3};
    }
    void AddObstacle(Vector3 center, Vector3 size, float rotationY = 0) {
        obstacles.push_back({center, size, rotationY});
    }
};

}  // namespace engine
