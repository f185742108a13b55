// Navigation agents in the crowd, driven through the engine's frame.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/engine_all.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_system.h"

using namespace engine;

namespace {

// One frame at 60 a second; frame limits such as 20 * 60 therefore read as seconds times 60.
constexpr float kDt = 1.0f / 60.0f;

// A 40 x 40 yard with a 10 x 10 building in the middle; agents keep 0.5 from walls.
class NavAgentTest : public ::testing::Test {
  protected:
    NavAgentTest() : engine_(Config()) {
        NavMeshSource src;
        src.SetGroundRectangle({0, 0, 0}, 40, 40);
        // Centre and full size: the box spans -5 to 5 in x and z and 0 to 4 in y. With the 0.5
        // margin, agents stay outside 5.5.
        src.AddObstacle({0, 2, 0}, {10, 4, 10});
        EXPECT_TRUE(NavMesh::Bake(src));
    }
    static EngineConfig Config() {
        EngineConfig c;
        c.logEcho = false;
        return c;
    }
    NavMeshAgent* MakeAgent(Vector3 at, const char* name = "Agent") {
        GameObject* go = GameObject::Create(name);
        // Placed before the component is added, because the agent joins the mesh on being added,
        // from wherever it stands; callers set a destination without stepping first.
        go->GetTransform()->SetPosition(at);
        return go->AddComponent<NavMeshAgent>();
    }
    static Vector3 Pos(const NavMeshAgent* a) { return a->GetTransform()->Position(); }
    static float Flat(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
    // Tests the wall itself at 5, not the 5.5 margin, so an agent brushing the margin doesn't
    // count as inside.
    static bool InBuilding(Vector3 p) { return std::fabs(p.x) < 5 && std::fabs(p.z) < 5; }

    // Steps until the agent is within `tolerance` of `where`, watching it never enters the
    // building; answers whether it got there.
    bool WalkTo(NavMeshAgent* a, Vector3 where, float tolerance, int maxFrames,
                float* travelled = nullptr, bool building = true) {
        // The caller must start `travelled` at zero, as steps are only added to it.
        Vector3 last = Pos(a);
        for (int i = 0; i < maxFrames; ++i) {
            if (Flat(Pos(a), where) <= tolerance) return true;
            engine_.Step(kDt);
            if (building) {
                // EXPECT, since gtest's ASSERT macros return without a value and can't be used in
                // a function that returns bool.
                EXPECT_FALSE(InBuilding(Pos(a))) << "frame " << i << " at " << Pos(a);
            }
            if (travelled) *travelled += Vector3::Distance(last, Pos(a));
            last = Pos(a);
        }
        // The loop checks before each step, so the position after the last one still has to be
        // tested here.
        return Flat(Pos(a), where) <= tolerance;
    }

    Engine engine_;
};

}  // namespace

TEST_F(NavAgentTest, WalksAroundTheBuildingAndStandsWhenStopped) {
    NavMeshAgent* a = MakeAgent({-12, 0, 0});
    ASSERT_TRUE(a->SetDestination({12, 0, 0}));
    float travelled = 0;
    ASSERT_TRUE(WalkTo(a, {12, 0, 0}, 0.1f, 20 * 60, &travelled));
    // The shortest way rounds two corners at 5.5: 8.5 + 11 + 8.5, about 28. The bound of 27 leaves
    // room for the arrival tolerance.
    EXPECT_GT(travelled, 27.0f) << "a straight line would be 24";
    EXPECT_NEAR(Pos(a).y, 0, 1e-3);
    engine_.RunFrames(60);
    EXPECT_LT(a->Velocity().Magnitude(), 0.05f);
    EXPECT_LT(a->RemainingDistance(), 0.1f);

    // Facing follows the walk.
    ASSERT_TRUE(a->SetDestination({-12, 0, 0}));
    engine_.RunFrames(90);
    // Checked before the facing, because a velocity near zero has no useful direction to compare
    // with.
    ASSERT_GT(a->Velocity().Magnitude(), 1.0f);
    Vector3 v = a->Velocity();
    EXPECT_LT(Vector3::Angle(a->GetTransform()->Forward(), {v.x, 0, v.z}), 10.0f);
    a->SetIsStopped(true);
    EXPECT_TRUE(a->IsStopped());
    Vector3 held = Pos(a);
    engine_.RunFrames(60);
    EXPECT_EQ(Pos(a), held);
    EXPECT_EQ(a->Velocity(), Vector3::Zero());

    // No new destination is given: stopping keeps the old one, and the walk resumes towards it.
    a->SetIsStopped(false);
    ASSERT_TRUE(WalkTo(a, {-12, 0, 0}, 0.1f, 20 * 60));
}

TEST_F(NavAgentTest, SpeedBoundsEachStepAndTimeScaleZeroHoldsEveryone) {
    NavMeshAgent* a = MakeAgent({-15, 0, -15});
    a->SetSpeed(2);
    // At 100 the agent reaches speed 2 in 0.02 seconds, so nearly all of the 120 frames run at
    // full speed.
    a->SetAcceleration(100);
    a->SetDestination({15, 0, -15});
    float fastest = 0;
    for (int i = 0; i < 120; ++i) {
        Vector3 before = Pos(a);
        engine_.Step(kDt);
        fastest = std::max(fastest, Vector3::Distance(before, Pos(a)) / kDt);
    }
    EXPECT_LE(fastest, 2.0f + 1e-3f);
    EXPECT_GT(fastest, 1.9f);

    // After two seconds at most 4 of the 30 units are covered, so the agent is held in mid-walk,
    // not at its goal.
    Time::SetTimeScale(0);
    Vector3 held = Pos(a);
    engine_.RunFrames(30);
    EXPECT_EQ(Pos(a), held);
}

TEST_F(NavAgentTest, SwitchedOffItLeavesTheCrowdAndSwitchedOnItSnapsToTheMesh) {
    struct Case {
        const char* name;
        Vector3 movedTo;
    };
    // From (3.5, 1) the nearest free edge is x = 5.5, 2 units away, which the 2.1 below allows;
    // the second point only has to drop to the ground.
    const Case cases[] = {{"inside the building", {3.5f, 0, 1}}, {"above the ground", {-12, 3, 8}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshAgent* a = MakeAgent({-12, 0, 0});
        a->SetDestination({12, 0, 0});
        engine_.RunFrames(30);
        a->SetEnabled(false);
        EXPECT_FALSE(a->IsOnNavMesh());
        EXPECT_EQ(engine_.GetSystem<NavSystem>().CrowdCount(), 0);
        EXPECT_FALSE(a->SetDestination({12, 0, 5}));
        a->GetTransform()->SetPosition(c.movedTo);
        engine_.RunFrames(30);
        EXPECT_EQ(Pos(a), c.movedTo) << "nothing moves a switched-off agent";

        a->SetEnabled(true);
        EXPECT_TRUE(a->IsOnNavMesh());
        Vector3 p = Pos(a);
        EXPECT_NEAR(p.y, 0, 1e-3);
        // 5.4 instead of 5.5 leaves a tenth of slack at the edge of the margin.
        EXPECT_FALSE(std::fabs(p.x) < 5.4f && std::fabs(p.z) < 5.4f) << p;
        EXPECT_LT(Flat(p, c.movedTo), 2.1f);
        engine_.RunFrames(30);
        EXPECT_EQ(Pos(a), p) << "switching off forgot the destination";
        // The next row expects a crowd count of 0 again once its own agent is off, so this one has
        // to be gone by then.
        Destroy(a->GetGameObject());
        engine_.Step(kDt);
    }
}

TEST_F(NavAgentTest, WarpMovesAtOnceAndKeepsTheDestination) {
    NavMeshAgent* a = MakeAgent({-12, 0, 0});
    a->SetDestination({12, 0, 0});
    engine_.RunFrames(20);
    ASSERT_TRUE(a->Warp({10, 0, -10}));
    EXPECT_EQ(Pos(a), Vector3(10, 0, -10));
    // Far outside the yard, which ends at 20: the warp is refused and the agent stays where it
    // was.
    EXPECT_FALSE(a->Warp({300, 0, 300}));
    EXPECT_EQ(Pos(a), Vector3(10, 0, -10));
    // The destination was set before the warp, so arriving here shows that the warp kept it.
    EXPECT_TRUE(WalkTo(a, {12, 0, 0}, 0.1f, 10 * 60));

    // Moved by hand while walking: it goes on from the new place, not from the old one.
    a->SetDestination({12, 0, 15});
    engine_.RunFrames(10);
    a->GetTransform()->SetPosition({-15, 0, 15});
    engine_.Step(kDt);
    // The old place is some 27 units away in x alone, so a single step that fell back to it would
    // fail clearly.
    EXPECT_LT(Flat(Pos(a), {-15, 0, 15}), 0.2f);
    EXPECT_TRUE(WalkTo(a, {12, 0, 15}, 0.1f, 15 * 60));
}

TEST_F(NavAgentTest, RemainingDistanceFollowsThePathAroundTheBuilding) {
    NavMeshAgent* a = MakeAgent({-12, 0, 0});
    EXPECT_EQ(a->RemainingDistance(), 0);
    a->SetDestination({12, 0, 0});
    // Read without a step in between: the path length is known as soon as the destination is set.
    // The shortest route is about 28.
    float planned = a->RemainingDistance();
    EXPECT_GT(planned, 27.0f);
    EXPECT_LT(planned, 32.0f);
    float last = planned;
    for (int s = 0; s < 4; ++s) {
        engine_.RunFrames(60);
        EXPECT_LT(a->RemainingDistance(), last - 2.0f) << "second " << s;
        last = a->RemainingDistance();
    }
    // Changed during the walk, without setting the destination again; the agent has to come to
    // rest between 1.5 and 3 from the goal.
    a->SetStoppingDistance(3);
    engine_.RunFrames(10 * 60);
    EXPECT_LT(a->RemainingDistance(), 3.0f);
    EXPECT_GT(a->RemainingDistance(), 1.5f) << "it stops near its stopping distance";
}

TEST_F(NavAgentTest, AStoppedAgentIsTheGamesToMoveAndWalksOnFromThere) {
    NavMeshAgent* a = MakeAgent({-12, 0, -10});
    a->SetDestination({12, 0, -10});
    engine_.RunFrames(30);
    a->SetIsStopped(true);
    Vector3 from = Pos(a);
    // A jump by hand: the engine neither pulls it down nor back while stopped.
    for (int i = 1; i <= 20; ++i) {
        // The arc peaks near 3 units at i = 10 and ends 2 units further along x, well off the mesh
        // for most of the way.
        a->GetTransform()->SetPosition(from + Vector3(0.1f * i, std::sin(i * 0.15f) * 3, 0));
        engine_.Step(kDt);
        EXPECT_EQ(Pos(a), from + Vector3(0.1f * i, std::sin(i * 0.15f) * 3, 0));
    }
    a->GetTransform()->SetPosition(from + Vector3(2, 0.5f, 0));
    a->SetIsStopped(false);
    // No frame runs between resuming and this check, so SetIsStopped(false) itself must snap the
    // agent down, straight below where it was left.
    EXPECT_NEAR(Pos(a).y, 0, 1e-3) << "resuming puts it on the mesh";
    EXPECT_NEAR(Pos(a).x, from.x + 2, 1e-3);
    EXPECT_TRUE(WalkTo(a, {12, 0, -10}, 0.1f, 10 * 60));
}

TEST_F(NavAgentTest, ManyAgentsWalkAroundTheBuildingWithoutCrossingIt) {
    std::vector<NavMeshAgent*> agents;
    std::vector<Vector3> goals;
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 5; ++j) {
            // Starts lie west of the building and goals east of it, with all rows within its
            // width, so no agent has a free straight line. Agent k is i * 5 + j.
            agents.push_back(MakeAgent({-18.0f + i * 1.5f, 0, -4.0f + j * 2}));
            goals.push_back({8.0f + i * 2, 0, -8.0f + j * 4});
            agents.back()->SetDestination(goals.back());
        }
    EXPECT_EQ(engine_.GetSystem<NavSystem>().CrowdCount(), 30);
    for (int f = 0; f < 25 * 60; ++f) {
        engine_.Step(kDt);
        if (f == 120) {
            // Two leave mid-walk; the others keep going.
            Destroy(agents[7]->GetGameObject());
            // The two pointers stay in the vector but must not be used again; skipping by index
            // keeps agents and goals paired.
            Destroy(agents[20]->GetGameObject());
        }
        for (size_t k = 0; k < agents.size(); ++k) {
            if (k == 7 || k == 20) continue;
            // ASSERT ends the test at the first crossing, instead of repeating the failure for
            // each later frame.
            ASSERT_FALSE(InBuilding(Pos(agents[k]))) << "agent " << k << " frame " << f;
        }
    }
    EXPECT_EQ(engine_.GetSystem<NavSystem>().CrowdCount(), 28);
    for (size_t k = 0; k < agents.size(); ++k) {
        if (k == 7 || k == 20) continue;
        // Goals are at least 2 apart, so within 1 of its own an agent can't be standing at a
        // neighbour's.
        EXPECT_LT(Flat(Pos(agents[k]), goals[k]), 1.0f) << "agent " << k;
    }
}

TEST_F(NavAgentTest, AgentsWaitForAMeshAndARebakePlacesThemAgain) {
    NavMesh::Clear();
    NavMeshAgent* a = MakeAgent({-12, 2, 0});
    EXPECT_FALSE(a->IsOnNavMesh());
    // Answers false, yet the request is remembered: after the bake below the agent walks there
    // without being asked again. A switched-off agent, by contrast, forgets its destination.
    EXPECT_FALSE(a->SetDestination({12, 0, 0}));
    engine_.RunFrames(10);
    EXPECT_EQ(Pos(a), Vector3(-12, 2, 0));

    NavMeshSource open;
    open.SetGroundRectangle({0, 0, 0}, 40, 40);
    ASSERT_TRUE(NavMesh::Bake(open));
    EXPECT_TRUE(a->IsOnNavMesh());
    // The bake itself puts waiting agents on the mesh, here from height 2 to the ground, before
    // any frame runs.
    EXPECT_EQ(Pos(a), Vector3(-12, 0, 0));
    float travelled = 0;
    // The building check is off because the straight line runs through where the building stood.
    ASSERT_TRUE(WalkTo(a, {12, 0, 0}, 0.1f, 10 * 60, &travelled, false));
    EXPECT_LT(travelled, 24.5f) << "no building on this map: straight across";

    SceneManager::RegisterScene("NavEmpty", [] {});
    SceneManager::LoadScene("NavEmpty");
    engine_.Step(kDt);
    EXPECT_FALSE(NavMesh::HasMesh()) << "a scene load drops the map's mesh";
}

TEST_F(NavAgentTest, AReusedCrowdSlotNeverAnswersTheAgentThatLeftIt) {
    NavMeshAgent* a = MakeAgent({-12, 0, -12}, "A");
    a->SetDestination({-12, 0, 12});
    engine_.RunFrames(30);
    a->SetEnabled(false);
    NavMeshAgent* b = MakeAgent({12, 0, -12}, "B");  // takes the freed slot
    b->SetDestination({12, 0, 12});
    engine_.RunFrames(30);
    EXPECT_FALSE(a->IsOnNavMesh());
    // B is in mid-walk now, so an answer read from the shared slot would show B's speed and
    // distance, not zeros.
    EXPECT_EQ(a->Velocity(), Vector3::Zero());
    EXPECT_EQ(a->RemainingDistance(), 0);
    a->SetEnabled(true);
    // Needed again, since switching off dropped the earlier destination.
    a->SetDestination({-12, 0, 12});
    EXPECT_TRUE(WalkTo(a, {-12, 0, 12}, 0.1f, 15 * 60));
    // B has been walking during A's frames as well, so it may already be there.
    EXPECT_TRUE(WalkTo(b, {12, 0, 12}, 0.1f, 15 * 60));
}

TEST(NavAgentRepeat, TheSameRunGivesTheSamePositions) {
    auto run = [] {
        EngineConfig c;
        c.logEcho = false;
        // Each run has its own engine, gone when the lambda returns. The start positions come from
        // Random, so the runs can match only if a new engine also restarts its sequence.
        Engine engine(c);
        NavMeshSource src;
        src.SetGroundRectangle({0, 0, 0}, 60, 60);
        for (int i = 0; i < 4; ++i) src.AddObstacle({-15.0f + i * 10, 2, 0}, {4, 4, 8}, i * 20.0f);
        EXPECT_TRUE(NavMesh::Bake(src));
        std::vector<NavMeshAgent*> agents;
        for (int i = 0; i < 20; ++i) {
            GameObject* go = GameObject::Create("A");
            go->GetTransform()->SetPosition({Random::Range(-25.0f, 25.0f), 0, -25});
            agents.push_back(go->AddComponent<NavMeshAgent>());
        }
        std::vector<Vector3> out;
        for (int f = 0; f < 600; ++f) {
            // The goal circles at radius 20 by 0.01 radians a frame, 6 radians in all, just short
            // of a full turn. Everyone chases the same point, so paths are replanned constantly
            // and agents crowd each other.
            Vector3 chased{20 * std::cos(f * 0.01f), 0, 20 * std::sin(f * 0.01f)};
            for (NavMeshAgent* a : agents) a->SetDestination(chased);
            engine.Step(kDt);
        }
        // Copied out as values, because the agents don't outlive the engine of this run.
        for (NavMeshAgent* a : agents) out.push_back(a->GetTransform()->Position());
        return out;
    };
    std::vector<Vector3> first = run(), second = run();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        // Exact comparison on purpose: the smallest difference in order or rounding between the
        // runs has to show.
        EXPECT_EQ(first[i].x, second[i].x);
        EXPECT_EQ(first[i].z, second[i].z);
    }
}
