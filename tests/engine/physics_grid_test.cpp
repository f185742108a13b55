// The grid behind the queries answers exactly what a scan of every collider answers, on random
// scenes that move, re-parent, scale, toggle, grow and lose colliders between the queries.
#include <gtest/gtest.h>

#include <random>

#include "engine/engine_all.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/sphere_collider.h"

using namespace engine;

namespace {

// Runs each query through the grid, through the physics system's own linear path and through a
// plain scan written here, and demands equal answers. Scene builds and stirs the colliders from a
// seeded generator, so a failing round can be repeated. AllShapes() then copies the current world
// shapes, and ScanSphere() and ScanRay() work on that copy, which holds only until the scene next
// changes. Two further tests check overlaps by plain distance arithmetic and compare contact logs
// of two runs that differ only in the grid switch.
EngineConfig Quiet() {
    EngineConfig c;
    c.logEcho = false;
    return c;
}

// All random choices come from the one rng, so adding or removing a draw anywhere changes the
// whole scene after it. Parents are raw pointers because Stir() never destroys them; things are
// held by Ref because it does destroy some of those.
struct Scene {
    std::mt19937 rng;
    std::vector<GameObject*> parents;
    std::vector<Ref<GameObject>> things;

    explicit Scene(uint32_t seed) : rng(seed) {}
    float U(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); }
    // Both ends are included: I(0, 3) gives 0, 1, 2 or 3, so I(0, 3) == 0 is a chance of one in
    // four.
    int I(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); }
    Vector3 Spot() { return {U(-60, 60), U(-3, 3), U(-60, 60)}; }

    void Build(int count) {
        // The first four parents are roots, and each of the last four has an even chance of
        // hanging below one of them. All eight must exist before Add() runs, since it picks from
        // the full range 0 to 7.
        for (int i = 0; i < 8; ++i) {
            // Some parents below others: a move high up reaches colliders two levels down.
            GameObject* p = GameObject::Create(
                "parent", i >= 4 && I(0, 1) == 0 ? parents[I(0, 3)]->GetTransform() : nullptr);
            p->GetTransform()->SetPosition(Spot());
            p->GetTransform()->SetLocalScale({U(0.5f, 2), U(0.5f, 2), U(0.5f, 2)});
            parents.push_back(p);
        }
        for (int i = 0; i < count; ++i) Add();
        // The ground, a wall wider than many cells and colliders far from everything.
        GameObject* ground = GameObject::Create("ground");
        ground->SetLayer(14);
        ground->GetTransform()->SetPosition({0, -1, 0});
        // The top face lies at y -0.5, and with cells of size 1 the box spans about 200 by 200 of
        // them.
        ground->AddComponent<BoxCollider>()->SetSize({200, 1, 200});
        things.emplace_back(ground);
        GameObject* wall = GameObject::Create("wall");
        wall->GetTransform()->SetEulerAngles({0, 30, 0});
        wall->AddComponent<BoxCollider>()->SetSize({60, 6, 1});
        things.emplace_back(wall);
        // At 4e6 neighbouring floats are 0.25 apart, so the second one also tries coordinates with
        // little precision left.
        for (Vector3 far : {Vector3(5000, 0, 0), Vector3(-3e6f, 0, 4e6f)}) {
            GameObject* g = GameObject::Create("far");
            g->GetTransform()->SetPosition(far);
            g->AddComponent<SphereCollider>()->SetRadius(3);
            things.emplace_back(g);
        }
    }

    void Add() {
        Transform* parent = I(0, 3) == 0 ? parents[I(0, 7)]->GetTransform() : nullptr;
        GameObject* g = GameObject::Create("thing", parent);
        g->SetLayer(I(0, 15));
        g->GetTransform()->SetPosition(Spot());
        g->GetTransform()->SetEulerAngles({U(0, 360), U(0, 360), U(0, 360)});
        // One in three is scaled differently on each axis, on top of any uneven scale from its
        // parent.
        if (I(0, 2) == 0) g->GetTransform()->SetLocalScale({U(0.3f, 3), U(0.3f, 3), U(0.3f, 3)});
        Collider* c;
        switch (I(0, 2)) {
            case 0: {
                auto* s = g->AddComponent<SphereCollider>();
                s->SetRadius(U(0.1f, 3));
                c = s;
                break;
            }
            case 1: {
                auto* b = g->AddComponent<BoxCollider>();
                b->SetSize({U(0.2f, 8), U(0.2f, 8), U(0.2f, 8)});
                c = b;
                break;
            }
            default: {
                auto* k = g->AddComponent<CapsuleCollider>();
                k->SetRadius(U(0.1f, 2));
                // The height may be less than twice the radius, for example 1 with radius 2, so
                // capsules without a straight middle are covered as well.
                k->SetHeight(U(0, 8));
                k->SetDirection(I(0, 2));
                c = k;
            }
        }
        c->SetCenter({U(-1, 1), U(-1, 1), U(-1, 1)});
        c->SetIsTrigger(I(0, 3) == 0);
        things.emplace_back(g);
    }

    // Moves, turns, re-parents, toggles, resizes, destroys and adds, as a battle frame would.
    void Stir() {
        // Nothing is added to things inside this loop; new entries wait until the end of Stir(),
        // because growing the vector could invalidate the iteration.
        for (auto& r : things) {
            GameObject* g = r.Get();
            // The reference is empty once an object is gone, while IsDestroying() covers one whose
            // Destroy() has not yet been carried out. The name check keeps the ground, the wall
            // and the far spheres as they were built.
            if (!g || g->IsDestroying() || g->Name() != "thing") continue;
            // Twelve outcomes, of which 9 to 11 do nothing, so about a quarter of the things keep
            // their own state and must still be found afterwards.
            switch (I(0, 11)) {
                case 0:
                    g->GetTransform()->SetPosition(Spot());
                    break;
                case 1:
                    g->GetTransform()->Translate({U(-2, 2), 0, U(-2, 2)});
                    break;
                case 2:
                    g->GetTransform()->Rotate({0, U(0, 90), 0});
                    break;
                case 3:
                    g->SetActive(!g->ActiveSelf());
                    break;
                case 4: {
                    auto* c = g->GetComponent<Collider>();
                    c->SetEnabled(!c->Enabled());
                    break;
                }
                case 5:
                    // Only the test matching the object's collider finds one; a capsule keeps its
                    // size.
                    if (auto* s = g->GetComponent<SphereCollider>()) s->SetRadius(U(0.1f, 4));
                    if (auto* b = g->GetComponent<BoxCollider>()) b->SetSize({U(1, 9), 1, U(1, 9)});
                    break;
                case 6:
                    g->SetLayer(I(0, 15));
                    break;
                case 7:
                    // With the second draw only about one thing in 48 is destroyed in a round, so
                    // the scene does not thin out.
                    if (I(0, 3) == 0) Destroy(g);
                    break;
                case 8:
                    // A third go back to the root. The flag is drawn too, so both ways of
                    // re-parenting are run.
                    g->GetTransform()->SetParent(
                        I(0, 2) == 0 ? nullptr : parents[I(0, 7)]->GetTransform(), I(0, 1) == 0);
                    break;
                default:
                    break;
            }
        }
        // Parents change after their children, so a collider can move although nothing was called
        // on its own object. A grid entry refreshed only by calls on the collider's object would
        // go stale here.
        for (GameObject* p : parents) {
            p->GetTransform()->Translate({U(-5, 5), 0, U(-5, 5)});
            p->GetTransform()->Rotate({0, U(-30, 30), 0});
            if (I(0, 3) == 0)
                p->GetTransform()->SetLocalScale({U(0.5f, 2), U(0.5f, 2), U(0.5f, 2)});
        }
        for (int i = 0; i < 10; ++i) Add();
    }
};

// Every enabled collider of the engine with its shape, found without the physics world.
using Shapes = std::vector<std::pair<Collider*, WorldShape>>;
// Sorted by instance id because the results are compared as whole vectors, order included, and
// ScanRay() settles ties by this order.
Shapes AllShapes() {
    Shapes out;
    for (Collider* k : GameObject::FindObjectsOfType<Collider>())
        if (k->IsActiveAndEnabled()) out.emplace_back(k, k->WorldShapeNow());
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        return a.first->InstanceId() < b.first->InstanceId();
    });
    return out;
}

// The shift binds before the &, so the test reads bit Layer() of the mask: layer 14 passes with
// mask 0x4000 and fails with 0x3FFF.
std::vector<Collider*> ScanSphere(const Shapes& all, Vector3 c, float r, int mask) {
    std::vector<Collider*> out;
    for (const auto& [k, shape] : all)
        if ((mask >> k->Layer() & 1) && shape.OverlapsSphere(c, r)) out.push_back(k);
    return out;
}

// The direction is normalized, so t is a length in world units whatever the length of d. Without a
// hit it returns null and leaves distance at INFINITY.
Collider* ScanRay(const Shapes& all, Vector3 o, Vector3 d, float maxDistance, int mask,
                  float& distance) {
    Collider* best = nullptr;
    distance = INFINITY;
    for (const auto& [k, shape] : all) {
        float t;
        Vector3 n;
        if (!(mask >> k->Layer() & 1) || !shape.Raycast(o, d.Normalized(), maxDistance, t, n))
            continue;
        if (t < distance) {  // in creation order: a tie keeps the older one
            distance = t;
            best = k;
        }
    }
    return best;
}

}  // namespace

TEST(PhysicsGrid, QueriesEqualAScanOfEveryCollider) {
    for (float cell : {1.0f, 4.0f, 16.0f}) {
        Engine engine(Quiet());
        PhysicsSystem& physics = PhysicsSystem::Get();
        // Small cells spread one collider over many of them, large cells gather many colliders in
        // one; the answers may not depend on either.
        physics.SetCellSize(cell);
        // Seeds 1000, 4000 and 16000: each cell size has a scene of its own, the same on each run.
        Scene scene(static_cast<uint32_t>(cell * 1000));
        scene.Build(400);
        int found = 0, hits = 0;
        for (int round = 0; round < 6; ++round) {
            // Round 0 asks about the scene as built. Rounds 2 and 4 stir without a step, so their
            // queries meet fresh moves and destructions still pending.
            if (round > 0) scene.Stir();
            if (round % 2) engine.Step();  // destroyed ones leave, fixed steps end sweeps
            // Taken after the stir and the step, since the shapes are copies and would be out of
            // date after either.
            Shapes all = AllShapes();
            for (int q = 0; q < 150; ++q) {
                Vector3 c = scene.Spot();
                // Every tenth sphere is large, with a radius of 20 to 45, and so reaches across
                // many cells even at size 16.
                float r = q % 10 == 0 ? scene.U(20, 45) : scene.U(0, 8);
                int mask = q % 3 == 0 ? Physics::AllLayers : scene.I(0, 0xFFFF);
                physics.SetUseGrid(true);
                auto grid = physics.OverlapSphere(c, r, mask);
                physics.SetUseGrid(false);
                auto linear = physics.OverlapSphere(c, r, mask);
                ASSERT_EQ(grid, linear) << "cell " << cell << " round " << round << " query " << q;
                // The two paths of the physics system could agree on the same outdated shape; the
                // scan, with shapes computed apart from it, would show that.
                ASSERT_EQ(grid, ScanSphere(all, c, r, mask))
                    << "cell " << cell << " round " << round;
                found += static_cast<int>(grid.size());
            }
            for (int q = 0; q < 150; ++q) {
                // Every fourth ray starts 40 up and heads down through the scene; the others start
                // among the colliders and run nearly flat. Neither direction has unit length, so
                // normalizing is tried as well.
                Vector3 o =
                    q % 4 == 0 ? Vector3(scene.U(-60, 60), 40, scene.U(-60, 60)) : scene.Spot();
                Vector3 d = q % 4 == 0
                                ? Vector3(scene.U(-1, 1), -1, scene.U(-1, 1))
                                : Vector3(scene.U(-1, 1), scene.U(-0.2f, 0.2f), scene.U(-1, 1));
                // Every fifth ray has no end, so the grid has to finish its search without a
                // length to stop it, even when nothing is hit.
                float len = q % 5 == 0 ? INFINITY : scene.U(1, 150);
                int mask = q % 2 == 0 ? Physics::AllLayers : scene.I(0, 0xFFFF);
                RaycastHit g, l;
                physics.SetUseGrid(true);
                bool gh = physics.Raycast(o, d, len, mask, &g);
                physics.SetUseGrid(false);
                bool lh = physics.Raycast(o, d, len, mask, &l);
                float scanDistance;
                Collider* scan = ScanRay(all, o, d, len, mask, scanDistance);
                ASSERT_EQ(gh, lh) << "cell " << cell << " round " << round << " ray " << q;
                ASSERT_EQ(gh, scan != nullptr) << "cell " << cell << " round " << round;
                // After a miss there is no collider, distance or point to compare.
                if (!gh) continue;
                ++hits;
                EXPECT_EQ(g.collider.Get(), l.collider.Get());
                EXPECT_EQ(g.collider.Get(), scan);
                EXPECT_EQ(g.distance, scanDistance);
                EXPECT_EQ(g.point, l.point);
            }
        }
        // The scenes are busy enough to mean something.
        EXPECT_GT(found, 1000);
        // Equal but empty answers would pass everything above. Each cell size casts 6 times 150,
        // that is 900 rays, so more than a third must hit.
        EXPECT_GT(hits, 300);
    }
}

// Uses no shape code for the expected count: two balls touch when their centres are no further
// apart than the sum of the radii. A query of radius 2 and a ball of radius 1 count at distance 3
// and not at 3.1. No step is run, so colliders must be found right after they are created.
TEST(PhysicsGrid, BallsFoundByTheirDistance) {
    Engine engine(Quiet());
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> at(-50, 50), size(0.1f, 3);
    std::vector<std::pair<Vector3, float>> balls;
    for (int i = 0; i < 300; ++i) {
        GameObject* g = GameObject::Create("ball");
        Vector3 p(at(rng), 0, at(rng));
        float r = size(rng);
        g->GetTransform()->SetPosition(p);
        g->AddComponent<SphereCollider>()->SetRadius(r);
        balls.emplace_back(p, r);
    }
    for (int q = 0; q < 200; ++q) {
        Vector3 c(at(rng), 0, at(rng));
        float r = size(rng) * 4;
        size_t expected = 0;
        for (auto& [p, br] : balls) expected += Vector3::Distance(p, c) <= r + br;
        EXPECT_EQ(Physics::OverlapSphere(c, r).size(), expected);
    }
}

// Contacts come from the grid too; with the scan instead they are the same, step by step.
TEST(PhysicsGrid, ContactsEqualThoseOfAScan) {
    // Each entry starts with the frame number, so "12c5+c8" says that c5 met c8 in frame 12, and a
    // contact told one frame late makes the logs differ.
    struct Logger : Behaviour {
        std::vector<std::string>* log;
        void OnTriggerEnter(Collider* o) override { Note("+", o); }
        void OnTriggerExit(Collider* o) override { Note("-", o); }
        void Note(const char* what, Collider* o) {
            log->push_back(std::to_string(Time::FrameCount()) + GetGameObject()->Name() + what +
                           o->GetGameObject()->Name());
        }
    };
    struct Drifter : Behaviour {
        Vector3 velocity;
        void Update() override {
            GetTransform()->Translate(velocity * Time::DeltaTime(), Space::World);
        }
    };
    // Scene serves only as a source of numbers here; Build() is not called. Seed 99 gives both
    // runs the same bodies and velocities, which leaves useGrid as the only difference.
    auto run = [&](bool useGrid) {
        Engine engine(Quiet());
        PhysicsSystem::Get().SetUseGrid(useGrid);
        std::vector<std::string> log;
        Scene scene(99);
        for (int i = 0; i < 250; ++i) {
            GameObject* g = GameObject::Create("c" + std::to_string(i));
            g->GetTransform()->SetPosition({scene.U(-40, 40), 0, scene.U(-40, 40)});
            bool shot = i % 5 == 0;
            if (i % 3 == 0)
                g->AddComponent<CapsuleCollider>()->SetRadius(scene.U(0.3f, 1));
            else if (i % 3 == 1)
                g->AddComponent<BoxCollider>()->SetSize({scene.U(1, 4), 2, 1});
            else
                g->AddComponent<SphereCollider>()->SetRadius(shot ? 0.1f : scene.U(0.3f, 2));
            // Contacts need a trigger on one side, so the shots, every fifth object, and every
            // seventh object are triggers.
            g->GetComponent<Collider>()->SetIsTrigger(shot || i % 7 == 0);
            g->AddComponent<Logger>()->log = &log;
            // A shot covers up to 150 / 60 = 2.5 units a frame on each axis, far more than the 0.1
            // radius of the small ones, so the swept path counts and not just the end positions.
            // Other drifters stay at 5 or below, and the rest stand still.
            if (shot || i % 4 == 0)
                g->AddComponent<Drifter>()->velocity = {scene.U(-1, 1) * (shot ? 150 : 5), 0,
                                                        scene.U(-1, 1) * (shot ? 150 : 5)};
        }
        engine.RunFrames(90);
        return log;
    };
    std::vector<std::string> grid = run(true), scan = run(false);
    // Rules out two logs that agree because hardly anything touched. The comparison after it
    // covers order as well as content.
    EXPECT_GT(grid.size(), 100u);
    EXPECT_EQ(grid, scan);
}
