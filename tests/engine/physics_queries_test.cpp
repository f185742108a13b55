// Sphere queries and rays: what they find, in which order, and what they never find.
#include <gtest/gtest.h>

#include "engine/engine_all.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"

using namespace engine;

namespace {

// The config each engine here is built from. An engine is constructed before the objects and
// queries that use it, so no test sees another's shapes.
EngineConfig Quiet() {
    EngineConfig c;
    c.logEcho = false;
    return c;
}

// The object keeps its default scale, so the radius is in world units. A layer is given as its
// number, while a query's mask holds it as the bit 1 << layer.
GameObject* Ball(const char* name, Vector3 at, float radius, int layer = 0) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform()->SetPosition(at);
    go->SetLayer(layer);
    go->AddComponent<SphereCollider>()->SetRadius(radius);
    return go;
}

// The size is the full edge length, not half of it: a block at z 20 that is 6 deep has its near
// face at z 17.
GameObject* Block(const char* name, Vector3 at, Vector3 size, int layer = 0) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform()->SetPosition(at);
    go->SetLayer(layer);
    go->AddComponent<BoxCollider>()->SetSize(size);
    return go;
}

// Reduces a result to names in the order found, so a single comparison covers both which colliders
// came back and their order.
std::vector<std::string> Names(const std::vector<Collider*>& cs) {
    std::vector<std::string> out;
    for (Collider* c : cs) out.push_back(c->GetGameObject()->Name());
    return out;
}

using Names_ = std::vector<std::string>;

}  // namespace

TEST(PhysicsQueries, SphereQuerySkipsDisabledAndKeepsCreationOrder) {
    Engine engine(Quiet());
    // Created far to near, so neither distance nor position explains the order.
    Ball("a", {4, 0, 0}, 0.5f);
    // The centres lie 4, 1, about 3.6 and 0 from the origin for a, b, c and d, all within the
    // radius of 5. The ball "far" ends at x = 8.5 and is left out.
    GameObject* b = Ball("b", {1, 0, 0}, 0.5f);
    GameObject* c = Ball("c", {-3, 0, 2}, 0.5f);
    Ball("d", {0, 0, 0}, 0.5f);
    GameObject* far = Ball("far", {9, 0, 0}, 0.5f);
    engine.Step();
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 5)), (Names_{"a", "b", "c", "d"}));

    // Two separate ways to leave the queries: switching off the collider alone, or deactivating
    // its whole object. Both take effect without a step.
    b->GetComponent<SphereCollider>()->SetEnabled(false);
    c->SetActive(false);
    far->GetTransform()->SetPosition({2, 0, 0});  // moved in: found at once, no step needed
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 5)), (Names_{"a", "d", "far"}));

    // Back in the world, each keeps its place in creation order.
    b->GetComponent<SphereCollider>()->SetEnabled(true);
    c->SetActive(true);
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 5)), (Names_{"a", "b", "c", "d", "far"}));

    // A destroyed object is gone from the results at once. The query is repeated after the step to
    // show that the order of the rest does not change then either.
    Destroy(b);
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 5)), (Names_{"a", "c", "d", "far"}));
    engine.Step();
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 5)), (Names_{"a", "c", "d", "far"}));
}

TEST(PhysicsQueries, SphereQueryHonoursTheLayerMask) {
    Engine engine(Quiet());
    Ball("ground", {0, 0, 0}, 1, 14);
    Ball("enemy", {1, 0, 0}, 1, 9);
    Ball("soldier", {-1, 0, 0}, 1, 0);
    Ball("boss", {0, 0, 1}, 1, 9);
    // 512 is 1 << 9, so only the two balls on layer 9 match.
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 3, 512)), (Names_{"enemy", "boss"}));
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 3, 0x4000)), (Names_{"ground"}));
    // Bits 9 and 0 together. The result stays in creation order and is not grouped by layer, so
    // "soldier" comes between the two balls of layer 9.
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 3, (1 << 9) | 1)),
              (Names_{"enemy", "soldier", "boss"}));
    // A mask without bits matches no layer, not even layer 0, although all four balls overlap the
    // sphere.
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 3, 0).empty());
}

// A ball of radius 7.5 around the origin against shapes placed just inside or just outside it.
TEST(PhysicsQueries, SphereQueryMeetsShapesNotCentres) {
    // Each case sets up one shape on a given object. The text is printed on failure, as the loop
    // gives no other hint of which case it was.
    struct Case {
        const char* what;
        std::function<void(GameObject*)> build;
        bool found;
    };
    const Case cases[] = {
        {"ball reaching in",
         [](GameObject* g) {
             // The nearest point is at 8 - 0.55 = 7.45, just inside 7.5, while the centre itself
             // is outside.
             g->GetTransform()->SetPosition({8, 0, 0});
             g->AddComponent<SphereCollider>()->SetRadius(0.55f);
         },
         true},
        {"ball wholly beyond",
         [](GameObject* g) {
             // Here the nearest point is at 8 - 0.45 = 7.55, just outside.
             g->GetTransform()->SetPosition({8, 0, 0});
             g->AddComponent<SphereCollider>()->SetRadius(0.45f);
         },
         false},
        {"ball grown by the scale of its parent",
         [](GameObject* g) {
             GameObject* parent = GameObject::Create("parent");
             parent->GetTransform()->SetLocalScale({2, 2, 2});
             // With false the local values are kept, so the object takes on its parent's scale of
             // 2. The position is set afterwards and in world space, which keeps the centre at x =
             // 8: it reaches 7.4, where an unscaled radius would stop at 7.7.
             g->GetTransform()->SetParent(parent->GetTransform(), false);
             g->GetTransform()->SetPosition({8, 0, 0});
             g->AddComponent<SphereCollider>()->SetRadius(0.3f);  // 0.6 in the world
         },
         true},
        {"capsule lying along x reaching in",
         [](GameObject* g) {
             g->GetTransform()->SetPosition({9, 0, 0});
             auto* c = g->AddComponent<CapsuleCollider>();
             // Direction 0 is the x axis. The height covers the whole capsule with its caps, so it
             // reaches 3.2 / 2 = 1.6 to each side of the centre.
             c->SetDirection(0);
             c->SetRadius(0.5f);
             c->SetHeight(3.2f);  // ends at x = 7.4
         },
         true},
        {"upright capsule beside it",
         [](GameObject* g) {
             // Without a direction the capsule stands along y, so only its radius points at the
             // ball: 9 - 0.5 = 8.5 is too far.
             g->GetTransform()->SetPosition({9, 0, 0});
             auto* c = g->AddComponent<CapsuleCollider>();
             c->SetRadius(0.5f);
             c->SetHeight(3.2f);
         },
         false},
        {"capsule turned to lie along x by its rotation",
         [](GameObject* g) {
             g->GetTransform()->SetPosition({9, 0, 0});
             // A quarter turn about z lays the upright axis along x, which gives the same end at
             // 7.4 as the capsule with direction 0.
             g->GetTransform()->SetEulerAngles({0, 0, 90});
             auto* c = g->AddComponent<CapsuleCollider>();
             c->SetRadius(0.5f);
             c->SetHeight(3.2f);
         },
         true},
        {"box face reaching in",
         [](GameObject* g) {
             // Half of 1.2 puts the near face at 8 - 0.6 = 7.4.
             g->GetTransform()->SetPosition({8, 0, 0});
             g->AddComponent<BoxCollider>()->SetSize({1.2f, 1, 1});
         },
         true},
        {"box corner beyond the ball",
         [](GameObject* g) {
             // The corner is about 7.78 from the origin although both its coordinates are below
             // 7.5. Comparing the bounds of ball and box would wrongly report it.
             g->GetTransform()->SetPosition({6, 0, 6});  // nearest corner at (5.5, 0, 5.5)
             g->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
         },
         false},
        {"box turned so its corner reaches in",
         [](GameObject* g) {
             g->GetTransform()->SetPosition({8, 0, 0});
             g->GetTransform()->SetEulerAngles({0, 45, 0});  // corner at x = 8 - 0.707
             g->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
         },
         true},
        {"box offset by its centre",
         [](GameObject* g) {
             // The centre offset is added to the position: 20 - 12 = 8, with the near face at
             // exactly 7.5. Touching the sphere counts as meeting it.
             g->GetTransform()->SetPosition({20, 0, 0});
             auto* b = g->AddComponent<BoxCollider>();
             b->SetCenter({-12, 0, 0});
             b->SetSize({1, 1, 1});
         },
         true},
    };
    for (const Case& c : cases) {
        // A new engine for each case, or shapes from earlier cases would add to the count.
        Engine engine(Quiet());
        GameObject* g = GameObject::Create("shape");
        c.build(g);
        EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 7.5f).size(), c.found ? 1u : 0u) << c.what;
    }
}

TEST(PhysicsQueries, ShapesFollowTheirParents) {
    Engine engine(Quiet());
    GameObject* body = GameObject::Create("body");
    GameObject* part = GameObject::Create("part", body->GetTransform());
    part->GetTransform()->SetLocalPosition({0, 0, 2});
    part->AddComponent<SphereCollider>()->SetRadius(0.5f);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 2}, 0.1f).size(), 1u);

    // The query uses the world position through the parent: the part is now at (30, 0, 2) though
    // its local position never changed.
    body->GetTransform()->SetPosition({30, 0, 0});
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 2}, 0.1f).empty());
    EXPECT_EQ(Physics::OverlapSphere({30, 0, 2}, 0.1f).size(), 1u);

    body->GetTransform()->SetEulerAngles({0, 90, 0});  // local +z now points along +x
    EXPECT_EQ(Physics::OverlapSphere({32, 0, 0}, 0.1f).size(), 1u);

    // The probe reaches back to x = 34.4. The part now extends to 32 + 3 = 35, while its old
    // radius ended at 32.5, so the new radius must already apply.
    part->GetComponent<SphereCollider>()->SetRadius(3);
    EXPECT_EQ(Physics::OverlapSphere({34.5f, 0, 0}, 0.1f).size(), 1u);
}

// Buildings on layer 8 behind an enemy (layer 9) and a soldier (layer 0) on the ray's way.
TEST(PhysicsQueries, RayAgainstMask256HitsOnlyLayer8) {
    Engine engine(Quiet());
    Ball("soldier", {0, 1, 5}, 0.5f, 0);
    Ball("enemy", {0, 1, 10}, 0.5f, 9);
    GameObject* house = Block("house", {0, 2, 20}, {6, 4, 6}, 8);
    Block("house behind", {0, 2, 40}, {6, 4, 6}, 8);
    struct Case {
        int mask;
        float maxDistance;
        const char* hit;  // none: no hit
    };
    // The house's near face is at z = 17. A limit of 16.5 falls short and 17 still hits, so the
    // limit is inclusive. Mask 2 is layer 1, where nothing stands. With all layers the nearest
    // shape wins, the soldier at z = 4.5.
    const Case cases[] = {
        {256, 200, "house"},   {Physics::AllLayers, 200, "soldier"},
        {512, 200, "enemy"},   {256, 16.5f, nullptr},
        {256, 17.0f, "house"}, {2, 200, nullptr},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        bool got = Physics::Raycast({0, 1, 0}, {0, 0, 1}, c.maxDistance, c.mask, hit);
        // An assertion rather than an expectation, because the lines below follow the collider in
        // the hit, which a miss does not provide.
        ASSERT_EQ(got, c.hit != nullptr) << c.mask << " " << c.maxDistance;
        // The overload without a hit record must give the same answer.
        EXPECT_EQ(Physics::Raycast({0, 1, 0}, {0, 0, 1}, c.maxDistance, c.mask), got);
        if (!got) continue;
        EXPECT_EQ(hit.collider->GetGameObject()->Name(), c.hit);
        EXPECT_EQ(hit.transform.Get(), hit.collider->GetTransform());
    }
    RaycastHit hit;
    // The distance is in world units and not in multiples of the direction: it is 17 here, not 17
    // / 3.
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 3}, 200, 256, hit));  // any length of direction
    EXPECT_EQ(hit.transform.Get(), house->GetTransform());
    EXPECT_EQ(hit.point, Vector3(0, 1, 17));
    EXPECT_EQ(hit.normal, Vector3(0, 0, -1));
    EXPECT_NEAR(hit.distance, 17, 1e-4);
}

TEST(PhysicsQueries, RayHitsSurfacesFromOutsideOnly) {
    Engine engine(Quiet());
    GameObject* ground = Block("ground", {0, -0.5f, 0}, {400, 1, 400}, 14);
    Ball("ball", {10, 0, 0}, 1);
    GameObject* pill = GameObject::Create("pill");
    pill->GetTransform()->SetPosition({0, 0, -10});
    pill->AddComponent<CapsuleCollider>()->SetRadius(0.5f);  // upright, from y -1 to 1

    RaycastHit hit;
    // The camera of the bomb prop: down at the ground, far away from it.
    ASSERT_TRUE(Physics::Raycast(Ray({50, 30, 50}, {0, -1, 0.5f}), hit, 500, 0x4000));
    EXPECT_EQ(hit.collider->GetGameObject(), ground);
    EXPECT_NEAR(hit.point.y, 0, 1e-4);
    EXPECT_NEAR(hit.point.z, 65, 1e-3);
    EXPECT_EQ(hit.normal, Vector3(0, 1, 0));

    // Mask 1 is layer 0, which leaves out the ground whose surface the ray runs along. The ball's
    // near side is at 10 - 1 = 9.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 100, 1, hit));
    EXPECT_EQ(hit.collider->GetGameObject()->Name(), "ball");
    EXPECT_EQ(hit.point, Vector3(9, 0, 0));
    EXPECT_EQ(hit.normal, Vector3(-1, 0, 0));

    // The straight part of the pill spans y -0.5 to 0.5, so at 0.3 the ray meets the cylinder and
    // the normal is level.
    ASSERT_TRUE(Physics::Raycast({0, 0.3f, 0}, {0, 0, -1}, 100, 1, hit));  // the pill's side
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4);
    EXPECT_EQ(hit.normal, Vector3(0, 0, 1));
    ASSERT_TRUE(Physics::Raycast({0, 5, -10}, {0, -1, 0}, 100, 1, hit));  // its cap
    EXPECT_NEAR(hit.distance, 4, 1e-4);

    // From inside a shape the ray does not meet that shape; past the ground it meets nothing.
    EXPECT_FALSE(Physics::Raycast({10, 0, 0}, {1, 0, 0}, 100, 1));
    // Starts in the middle of the ground block, so its lower face is met from within and does not
    // count.
    EXPECT_FALSE(Physics::Raycast({0, -0.5f, 0}, {0, -1, 0}, 100, 0x4000));
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, 1, 0}, 100, Physics::AllLayers));
    // A direction of zero length cannot be normalised and is answered as a miss.
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, 0, 0}, 100, Physics::AllLayers));
}
