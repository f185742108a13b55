// The path follower that movers derive from: a target transform, a may-move switch, a speed.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine_all.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/path_follower.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;

class NavFollowerTest : public ::testing::Test {
  protected:
    NavFollowerTest() : engine_(Config()) {
        NavMeshSource src;
        src.SetGroundRectangle({0, 0, 0}, 40, 40);
        src.AddObstacle({0, 2, 0}, {10, 4, 10});
        EXPECT_TRUE(NavMesh::Bake(src));
        // Left at its initial position; each test places the target before running its first
        // frame.
        target_ = GameObject::Create("Target")->GetTransform();
        GameObject* go = GameObject::Create("Mover");
        go->GetTransform()->SetPosition({-12, 0, 0});
        // Added once the mover stands at its start, west of the building.
        follower_ = go->AddComponent<PathFollower>();
        follower_->SetTarget(target_);
        follower_->SetMaxSpeed(6);
    }
    static EngineConfig Config() {
        EngineConfig c;
        c.logEcho = false;
        return c;
    }
    Vector3 Pos() const { return follower_->GetTransform()->Position(); }
    static bool InBuilding(Vector3 p) { return std::fabs(p.x) < 5 && std::fabs(p.z) < 5; }

    Engine engine_;
    Transform* target_;
    PathFollower* follower_;
};

}  // namespace

TEST_F(NavFollowerTest, FollowsAMovingTargetAroundTheBuildingAtItsSpeed) {
    // The target runs north along the far side, then stops at (12, 0, 8).
    float fastest = 0;
    for (int f = 0; f < 12 * 60; ++f) {
        // Runs from 0 to 1 over four seconds, so the target covers 16 units at 4 a second, slower
        // than the mover's 6, and leaves eight seconds to catch up.
        float t = std::min(f * kDt / 4.0f, 1.0f);
        target_->SetPosition({12, 0, -8 + 16 * t});
        Vector3 before = Pos();
        engine_.Step(kDt);
        fastest = std::max(fastest, Vector3::Distance(before, Pos()) / kDt);
        ASSERT_FALSE(InBuilding(Pos())) << "frame " << f << " at " << Pos();
    }
    // One percent of slack for rounding: a step of 0.1 may measure up to 0.101.
    EXPECT_LE(fastest, 6.0f * 1.01f);
    EXPECT_GT(fastest, 5.5f);
    EXPECT_LT(Vector3::Distance(Pos(), {12, 0, 8}), follower_->EndReachedDistance() + 0.05f);
    EXPECT_NEAR(Pos().y, 0, 1e-3);
}

TEST_F(NavFollowerTest, StandsWhileNotAllowedToMoveOrSwitchedOff) {
    struct Case {
        const char* name;
        // Plain function pointers suffice, since lambdas without captures convert to them.
        void (*hold)(PathFollower*);
        void (*release)(PathFollower*);
    };
    const Case cases[] = {
        {"may not move", [](PathFollower* p) { p->SetCanMove(false); },
         [](PathFollower* p) { p->SetCanMove(true); }},
        {"switched off", [](PathFollower* p) { p->SetEnabled(false); },
         [](PathFollower* p) { p->SetEnabled(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts afresh, as the previous one left the mover at the target.
        follower_->GetTransform()->SetPosition({-12, 0, 0});
        target_->SetPosition({-12, 0, 12});
        engine_.RunFrames(30);
        c.hold(follower_);
        Vector3 held = Pos();
        // Moved by hand meanwhile (the joystick drives a captain): the mover plans from there.
        follower_->GetTransform()->SetPosition({-15, 0, -3});
        engine_.RunFrames(60);
        // Neither pulled back to where it was held nor moved on towards the target.
        EXPECT_EQ(Pos(), Vector3(-15, 0, -3)) << "held at " << held;
        c.release(follower_);
        // About 15.3 units remain from (-15, -3), some 2.6 seconds at speed 6, so five seconds are
        // ample.
        engine_.RunFrames(5 * 60);
        EXPECT_LT(Vector3::Distance(Pos(), {-12, 0, 12}), 0.3f);
    }
}

TEST_F(NavFollowerTest, WalksStraightWithoutAMeshAndStopsForAnUnreachableTarget) {
    // The west wall is 2 units away, the north and south ones 5, so the mover should end at the
    // margin near x = -5.5.
    target_->SetPosition({-3, 0, 0});  // inside the building, nearest its west wall
    engine_.RunFrames(5 * 60);
    EXPECT_FALSE(InBuilding(Pos()));
    EXPECT_LT(Pos().x, -5.3f) << "at the wall nearest the target";
    EXPECT_NEAR(Pos().z, 0, 0.3f);

    NavMesh::Clear();
    // The line from there to (-2, 10) cuts through the building's old ground, so InBuilding isn't
    // checked on this leg.
    target_->SetPosition({-2, 0, 10});
    Vector3 from = Pos();
    engine_.RunFrames(3 * 60);
    // About 10.6 units at speed 6 take under two of the three seconds allowed.
    EXPECT_LT(Vector3::Distance(Pos(), {-2, 0, 10}), 0.25f);
    Vector3 dir = (Pos() - from).Normalized();
    EXPECT_LT(Vector3::Angle(dir, Vector3(-2, 0, 10) - from), 1.0f) << "a straight line";
}
