// The navigation mesh: baking a map's ground and buildings, errors, nearest points.
#include "engine/nav/nav_mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <tuple>

#include "engine/engine_all.h"

using namespace engine;

namespace {

// Bakes small maps and checks where the nearest walkable point falls, which sources are refused
// and what a refused bake leaves behind. Bake, SamplePosition, HasMesh and Clear are static calls,
// so an Engine made from Quiet() is alive in the same scope first, and samples follow the bake
// whose mesh they ask about. Yard() gives the base map, which some tests change before baking it,
// and InsideBox() tells whether an answer still lies within a square around the origin.
EngineConfig Quiet() {
    EngineConfig c;
    c.logEcho = false;
    return c;
}

// 40 x 40 ground with a 10 x 10 building in the middle.
NavMeshSource Yard() {
    // Ground runs from -20 to 20 on x and z. An obstacle is given by its centre and full size, so
    // centre y 2 with height 4 stands on the ground and covers -5 to 5 on x and z.
    NavMeshSource src;
    src.SetGroundRectangle({0, 0, 0}, 40, 40);
    src.AddObstacle({0, 2, 0}, {10, 4, 10});
    return src;
}

bool InsideBox(Vector3 p, float half) {
    return std::fabs(p.x) < half && std::fabs(p.z) < half;
}

}  // namespace

TEST(NavMesh, BakesGroundAroundTheBuildingAndSamplesNearestPoints) {
    Engine engine(Quiet());
    NavMeshBakeResult r = NavMesh::Bake(Yard());
    ASSERT_TRUE(r) << r.error;
    EXPECT_GT(r.polygons, 0);
    EXPECT_TRUE(NavMesh::HasMesh());

    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({-12, 0, 3}, hit, 1));
    EXPECT_NEAR(hit.position.x, -12, 1e-3);
    EXPECT_NEAR(hit.position.z, 3, 1e-3);
    EXPECT_NEAR(hit.position.y, 0, 0.05);
    EXPECT_LT(hit.distance, 0.05f);

    // Inside the building the nearest walkable point is outside it, an agent radius off.
    ASSERT_TRUE(NavMesh::SamplePosition({4, 0, 1}, hit, 3));
    // The building ends at 5 and the agent radius moves the floor's edge to 5.5; testing against
    // 5.4 leaves 0.1 for the mesh's rounding.
    EXPECT_FALSE(InsideBox(hit.position, 5.4f)) << hit.position;
    EXPECT_NEAR(hit.position.z, 1, 0.3);

    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 2));  // 5.5 from the nearest floor
    // The same hit object held a success before, so this shows that a failed sample resets the
    // flag.
    EXPECT_FALSE(hit.hit);
    // The ground ends at 20, 40 short of this point on both axes. The next point lies on the mesh
    // and fails only for its negative distance.
    EXPECT_FALSE(NavMesh::SamplePosition({60, 0, 60}, hit, 5));
    EXPECT_FALSE(NavMesh::SamplePosition({-12, 0, 3}, hit, -1));

    NavMesh::Clear();
    EXPECT_FALSE(NavMesh::HasMesh());
    EXPECT_FALSE(NavMesh::SamplePosition({-12, 0, 3}, hit, 1));
}

// A map baked again, in another engine, gives the same mesh; a changed map a mesh of its own.
TEST(NavMesh, ABakeAgainOfTheSameMapGivesTheSameMeshAndAChangedMapItsOwn) {
    NavMeshSource moved = Yard();
    // The building now covers x 7 to 17, which leaves the probe at x 4 on open floor.
    moved.obstacles[0].center.x = 12;
    // The engine ends with each call, so everything compared later is returned by value and no
    // bake can lean on an engine left from the one before.
    auto bake = [](const NavMeshSource& src, Vector3 probe) {
        Engine engine(Quiet());
        NavMeshBakeResult r = NavMesh::Bake(src);
        NavMeshHit hit;
        bool found = NavMesh::SamplePosition(probe, hit, 3);
        return std::make_tuple(r.ok, r.polygons, found, hit.position);
    };
    const Vector3 probe{4, 0, 1};  // inside the building in the middle
    auto [ok, polygons, found, at] = bake(Yard(), probe);
    ASSERT_TRUE(ok);
    auto [okAgain, polygonsAgain, foundAgain, atAgain] = bake(Yard(), probe);
    EXPECT_TRUE(okAgain);
    EXPECT_EQ(polygonsAgain, polygons);
    EXPECT_EQ(foundAgain, found);
    // Exact equality, not a tolerance: the second mesh must give the very same floats.
    EXPECT_EQ(atAgain.x, at.x);
    EXPECT_EQ(atAgain.z, at.z);
    auto [okMoved, polygonsMoved, foundMoved, atMoved] = bake(moved, probe);
    EXPECT_TRUE(okMoved);
    EXPECT_TRUE(foundMoved);
    EXPECT_NEAR(atMoved.x, 4, 1e-3);  // the building left the probe
    EXPECT_NEAR(atMoved.z, 1, 1e-3);
    EXPECT_FALSE(InsideBox(at, 5.4f));
}

TEST(NavMesh, ObstaclesTurnAboutYAndOnlyBlockWhatAnAgentWouldHit) {
    Engine engine(Quiet());
    NavMeshSource src;
    src.SetGroundRectangle({0, 0, 0}, 40, 40);
    // Turned, the wall covers x -1 to 1 and z -10 to 10. Without the turn it would cover x 5,
    // where the first probe must succeed, and leave z 8 free, where the second must fail.
    src.AddObstacle({0, 2, 0}, {20, 4, 2}, 90);  // a wall along z once turned
    src.AddObstacle({12, 4, 12}, {6, 2, 6});     // bottom at 3: an agent of 2 passes below
    // Winding reversed: the ground still faces up for the slope test.
    src.groundIndices = {0, 2, 1, 0, 3, 2};
    ASSERT_TRUE(NavMesh::Bake(src));

    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({5, 0, 0}, hit, 0.1f)) << "the unturned wall's place";
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 8}, hit, 0.5f)) << "inside the turned wall";
    EXPECT_TRUE(NavMesh::SamplePosition({12, 0, 12}, hit, 0.1f)) << "under the raised box";
}

TEST(NavMesh, BadSourcesAnswerTheReasonAndLeaveNoMesh) {
    // Each case spoils one thing in a good Yard(), and reason is a part of the error text that
    // names that thing.
    struct Case {
        const char* name;
        std::function<void(NavMeshSource&)> spoil;
        const char* reason;
    };
    const Case cases[] = {
        {"no ground", [](NavMeshSource& s) { s.groundIndices.clear(); }, "no triangles"},
        {"partial triangle", [](NavMeshSource& s) { s.groundIndices.push_back(0); },
         "whole number of triangles"},
        {"index out of range", [](NavMeshSource& s) { s.groundIndices[4] = 9; }, "index 4 (9)"},
        {"vertex not finite", [](NavMeshSource& s) { s.groundVertices[2].y = NAN; },
         "vertex 2 is not finite"},
        {"cell size", [](NavMeshSource& s) { s.settings.cellSize = 0; }, "cell size"},
        {"slope", [](NavMeshSource& s) { s.settings.agentMaxSlope = 90; }, "slope"},
        {"flat obstacle", [](NavMeshSource& s) { s.obstacles[0].size.y = 0; },
         "obstacle 0 has a size"},
        {"too fine a grid", [](NavMeshSource& s) { s.settings.cellSize = 0.001f; },
         "larger cell size"},
        {"all covered",
         [](NavMeshSource& s) {
             // The slab reaches 25 on x and z, past the ground's edge at 20, so no strip of floor
             // remains.
             s.AddObstacle({0, 2, 0}, {50, 4, 50});
         },
         "no walkable area"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine(Quiet());
        // A good bake comes first; otherwise HasMesh() being false below would not show that the
        // failed bake dropped the earlier mesh.
        ASSERT_TRUE(NavMesh::Bake(Yard()));
        NavMeshSource src = Yard();
        c.spoil(src);
        NavMeshBakeResult r = NavMesh::Bake(src);
        EXPECT_FALSE(r);
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
        EXPECT_FALSE(NavMesh::HasMesh());
        EXPECT_TRUE(Debug::Contains("navigation mesh: ")) << "the failure is logged";
    }
}
