// Trigger contacts after the fixed steps, bodies, and particle collisions, driven by the loop.
#include <gtest/gtest.h>

#include <functional>

#include "engine/engine_all.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/particle_system.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

EngineConfig Quiet() {
    EngineConfig c;
    c.logEcho = false;
    return c;
}

// Writes every contact it is told of as "<own object> <what> <other object>".
class Recorder : public Behaviour {
  public:
    Log* log = nullptr;
    std::function<void(Recorder*, GameObject*)> onContact;  // after the entry is written

    void OnTriggerEnter(Collider* other) override { Note("enter", other->GetGameObject()); }
    void OnTriggerExit(Collider* other) override { Note("exit", other->GetGameObject()); }
    void OnParticleCollision(GameObject* other) override { Note("particle", other); }

  private:
    void Note(const char* what, GameObject* other) {
        log->push_back(GetGameObject()->Name() + " " + what + " " + other->Name());
        if (onContact && std::string(what) != "exit") onContact(this, other);
    }
};

// Flies along a world velocity in Update, as the game's shots do.
class Mover : public Behaviour {
  public:
    Vector3 velocity;
    void Update() override {
        GetTransform()->SetPosition(GetTransform()->Position() + velocity * Time::DeltaTime());
    }
};

struct World {
    Engine engine{Quiet()};
    Log log;

    GameObject* Thing(const char* name, Vector3 at, float radius, bool trigger, int layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->GetTransform()->SetPosition(at);
        go->SetLayer(layer);
        auto* c = go->AddComponent<SphereCollider>();
        c->SetRadius(radius);
        c->SetIsTrigger(trigger);
        go->AddComponent<Recorder>()->log = &log;
        return go;
    }
    GameObject* Shot(const char* name, Vector3 at, Vector3 velocity, float radius = 0.1f) {
        GameObject* go = Thing(name, at, radius, true);
        go->AddComponent<Mover>()->velocity = velocity;
        return go;
    }
};

}  // namespace

TEST(PhysicsContacts, FastShotMeetsAnEnemyExactlyOnce) {
    struct Case {
        float speed;
        float shotRadius;
        bool capsule;
        float offset;  // sideways miss distance of the line of flight
        bool meets;
    };
    const Case cases[] = {
        {200, 0.1f, false, 0, true},     {200, 0.1f, true, 0, true},
        {1000, 0.1f, false, 0, true},    {200, 0, true, 0.45f, true},
        {200, 0.1f, false, 0.55f, true}, {200, 0.1f, false, 0.65f, false},
        {30, 0.1f, true, 0, true},
    };
    for (const Case& c : cases) {
        World w;
        GameObject* enemy = GameObject::Create("enemy");
        enemy->GetTransform()->SetPosition({c.offset, 0, 20});
        if (c.capsule)
            enemy->AddComponent<CapsuleCollider>()->SetRadius(0.5f);
        else
            enemy->AddComponent<SphereCollider>()->SetRadius(0.5f);
        enemy->AddComponent<Recorder>()->log = &w.log;
        w.Shot("shot", {0, 0, 0}, {0, 0, c.speed}, c.shotRadius);
        w.engine.RunFrames(static_cast<int>(60 * 45 / c.speed) + 3);
        Log expected;
        if (c.meets)
            expected = {"enemy enter shot", "shot enter enemy", "enemy exit shot",
                        "shot exit enemy"};
        EXPECT_EQ(w.log, expected) << c.speed << " " << c.capsule << " " << c.offset;
    }
}

TEST(PhysicsContacts, FastBodyCrossesAStillTrigger) {
    World w;
    w.Thing("mine", {0, 0, 12}, 0.2f, true);  // between two of the runner's frame positions
    GameObject* runner = w.Thing("runner", {0, 0, 0}, 0.3f, false);
    runner->AddComponent<Mover>()->velocity = {0, 0, 300};
    w.engine.RunFrames(10);
    EXPECT_EQ(w.log, (Log{"mine enter runner", "runner enter mine", "mine exit runner",
                          "runner exit mine"}));
}

TEST(PhysicsContacts, PairsNeedATriggerAndTwoBodies) {
    World w;
    w.Thing("wall", {0, 0, 0}, 1, false);
    w.Thing("crate", {0.5f, 0, 0}, 1, false);  // two solids: no contact
    GameObject* zone = w.Thing("zone", {0, 0, 5}, 1, true);
    GameObject* sensor = GameObject::Create("sensor", zone->GetTransform());
    sensor->AddComponent<SphereCollider>()->SetIsTrigger(true);  // part of the zone: no contact
    w.Thing("other zone", {0, 0, 6.8f}, 1, true);  // two triggers touch; the sensor is too far
    w.engine.RunFrames(5);
    EXPECT_EQ(w.log, (Log{"zone enter other zone", "other zone enter zone"}));
    EXPECT_EQ(PhysicsSystem::Get().ContactCount(), 1);
}

// Each way a side leaves a contact ends it once; only a side that is still awake hears of it.
TEST(PhysicsContacts, ContactEndsWhenASideIsDisabledOrDestroyed) {
    struct Case {
        const char* what;
        std::function<void(GameObject* zone, GameObject* enemy)> act;
        Log exits;
    };
    const Case cases[] = {
        {"enemy collider disabled",
         [](GameObject*, GameObject* e) { e->GetComponent<Collider>()->SetEnabled(false); },
         {"zone exit enemy", "enemy exit zone"}},
        {"enemy collider destroyed",
         [](GameObject*, GameObject* e) { Destroy(e->GetComponent<Collider>()); },
         {"zone exit enemy", "enemy exit zone"}},
        {"enemy deactivated",
         [](GameObject*, GameObject* e) { e->SetActive(false); },
         {"zone exit enemy"}},
        {"enemy destroyed", [](GameObject*, GameObject* e) { Destroy(e); }, {"zone exit enemy"}},
        {"zone made solid",
         [](GameObject* z, GameObject*) { z->GetComponent<Collider>()->SetIsTrigger(false); },
         {"zone exit enemy", "enemy exit zone"}},
        {"zone destroyed", [](GameObject* z, GameObject*) { Destroy(z); }, {"enemy exit zone"}},
    };
    for (const Case& c : cases) {
        World w;
        GameObject* zone = w.Thing("zone", {0, 0, 0}, 1, true);
        GameObject* enemy = w.Thing("enemy", {0.5f, 0, 0}, 0.5f, false);
        w.engine.RunFrames(3);
        ASSERT_EQ(w.log, (Log{"zone enter enemy", "enemy enter zone"})) << c.what;
        w.log.clear();
        c.act(zone, enemy);
        w.engine.Step();  // the exit comes within this frame, before the flush
        EXPECT_EQ(w.log, c.exits) << c.what;
        w.engine.RunFrames(5);
        EXPECT_EQ(w.log, c.exits) << c.what;
        EXPECT_EQ(PhysicsSystem::Get().ContactCount(), 0) << c.what;
    }
}

TEST(PhysicsContacts, ContactLeftInUpdateEndsBeforeTheFlush) {
    World w;
    w.Thing("zone", {0, 0, 0}, 1, true);
    GameObject* enemy = w.Thing("enemy", {0.5f, 0, 0}, 0.5f, false);
    // A behaviour that kills the enemy in its Update, after this frame's fixed step.
    struct Killer : Behaviour {
        GameObject* victim;
        int frames = 0;
        void Update() override {
            if (++frames == 5) Destroy(victim);
        }
    };
    GameObject::Create("killer")->AddComponent<Killer>()->victim = enemy;
    w.engine.RunFrames(5);
    EXPECT_EQ(w.log, (Log{"zone enter enemy", "enemy enter zone", "zone exit enemy"}));
    EXPECT_EQ(PhysicsSystem::Get().ContactCount(), 0);
}

TEST(PhysicsContacts, ReenabledColliderTouchesAgain) {
    World w;
    w.Thing("zone", {0, 0, 0}, 1, true);
    GameObject* enemy = w.Thing("enemy", {0.5f, 0, 0}, 0.5f, false);
    w.engine.RunFrames(3);
    enemy->GetComponent<Collider>()->SetEnabled(false);
    w.engine.RunFrames(3);
    enemy->GetComponent<Collider>()->SetEnabled(true);
    w.engine.RunFrames(3);
    EXPECT_EQ(w.log, (Log{"zone enter enemy", "enemy enter zone", "zone exit enemy",
                          "enemy exit zone", "zone enter enemy", "enemy enter zone"}));
}

// A shot crossing a line of enemies within one step meets them nearest first; once it is
// destroyed it meets nothing more.
TEST(PhysicsContacts, ShotDestroyedOnItsLastHitMeetsNothingMore) {
    for (int hitsAllowed : {1, 2, 3}) {
        World w;
        // Created far to near: the order of the hits is the order along the flight.
        for (const char* name : {"e4", "e3", "e2", "e1"})
            w.Thing(name, {0, 0, 10.0f + 2 * (name[1] - '0')}, 0.5f, false);
        GameObject* shot = w.Shot("shot", {0, 0, 0}, {0, 0, 600});  // 12 units a step
        int left = hitsAllowed;
        shot->GetComponent<Recorder>()->onContact = [&left](Recorder* r, GameObject*) {
            if (--left == 0) Destroy(r->GetGameObject());
        };
        w.engine.RunFrames(10);
        Log shotHits;
        for (const auto& line : w.log)
            if (line.rfind("shot enter", 0) == 0) shotHits.push_back(line);
        Log expected;
        for (int i = 1; i <= hitsAllowed; ++i)
            expected.push_back("shot enter e" + std::to_string(i));
        EXPECT_EQ(shotHits, expected) << hitsAllowed;
        int enemyExits = 0;
        for (const auto& line : w.log) enemyExits += line.find(" exit shot") != std::string::npos;
        EXPECT_EQ(enemyExits, hitsAllowed) << hitsAllowed;
    }
}

TEST(PhysicsBodies, MovePositionAppliesAtTheFixedStepAndSweeps) {
    World w;
    w.Thing("gate", {0, 0, 10}, 0.5f, true);
    GameObject* cart = w.Thing("cart", {0, 0, 0}, 0.2f, false);
    auto* body = cart->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    body->SetVelocity({0, 0, 100});  // a kinematic body does not move by its velocity
    body->MovePosition({0, 0, 20});
    EXPECT_EQ(cart->GetTransform()->Position(), Vector3(0, 0, 0));
    w.engine.RunFrames(2);  // the first fixed step comes in the second frame
    EXPECT_EQ(cart->GetTransform()->Position(), Vector3(0, 0, 20));
    EXPECT_EQ(w.log, (Log{"gate enter cart", "cart enter gate"}));

    body->SetIsKinematic(false);
    body->SetVelocity({1, 0, 0});
    body->SetUseGravity(true);
    w.engine.RunFrames(30);  // 25 fixed steps of 0.02 s
    Vector3 p = cart->GetTransform()->Position();
    EXPECT_NEAR(p.x, 0.5f, 1e-4);
    EXPECT_NEAR(p.y, -9.81f * 0.02f * 0.02f * 25 * 26 / 2, 1e-3);

    // At rest the body is passed over; a move asked for later still lands at the next step.
    body->SetUseGravity(false);
    body->SetVelocity({});
    w.engine.RunFrames(10);
    EXPECT_EQ(cart->GetTransform()->Position(), p);
    body->MovePosition({3, 0, 0});
    w.engine.RunFrames(2);
    EXPECT_EQ(cart->GetTransform()->Position(), Vector3(3, 0, 0));
}

// ---- Particles ------------------------------------------------------------------------------

namespace {

ParticleSystem* Emitter(GameObject* go, int pellets, float spread, float speed) {
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->loop = false;
    ps->duration = 1;
    ps->emissionRate = 0;
    ps->bursts = {{0, pellets}};
    ps->shapeAngle = spread;
    ps->startSpeed = speed;
    ps->startLifetime = 2;
    ps->collisionEnabled = true;
    ps->collidesWith = 1 << 9;
    return ps;
}

}  // namespace

TEST(PhysicsParticles, ParticleContactIsToldToBothObjects) {
    World w;
    w.Thing("soldier", {0, 0, 4}, 0.5f, false, 0);  // not in the mask: passed through
    w.Thing("marker", {0, 0, 6}, 0.5f, true, 9);    // a trigger: particles ignore it
    w.Thing("enemy", {0, 0, 10}, 0.5f, false, 9);
    GameObject* shot = GameObject::Create("shot");
    shot->AddComponent<Recorder>()->log = &w.log;
    ParticleSystem* ps = Emitter(shot, 1, 0, 50);
    EXPECT_TRUE(ps->IsPlaying());
    w.engine.RunFrames(6);
    EXPECT_EQ(ps->ParticleCount(), 1);
    w.engine.RunFrames(30);
    EXPECT_EQ(w.log, (Log{"enemy particle shot", "shot particle enemy"}));
    EXPECT_EQ(ps->ParticleCount(), 0);  // the pellet died on the enemy
    EXPECT_TRUE(ps->IsPlaying());       // until its cycle of 1 s has ended
    w.engine.RunFrames(30);
    EXPECT_FALSE(ps->IsPlaying());
}

// A shotgun shot: pellets fly from a child emitter, the pellet component destroys the whole shot
// on its first enemy, so one volley damages one enemy however many pellets strike.
TEST(PhysicsParticles, ShotDestroyedOnFirstPelletHitsOneEnemy) {
    World w;
    w.Thing("left", {-0.6f, 0, 8}, 0.5f, false, 9);
    w.Thing("right", {0.6f, 0, 8}, 0.5f, false, 9);
    GameObject* shot = GameObject::Create("shot");
    GameObject* fx = GameObject::Create("fx", shot->GetTransform());
    auto* pellet = fx->AddComponent<Recorder>();
    pellet->log = &w.log;
    pellet->onContact = [](Recorder* r, GameObject*) {
        Destroy(r->GetTransform()->Parent()->GetGameObject());
    };
    Emitter(fx, 40, 10, 40);
    Ref<GameObject> kept(shot);
    w.engine.RunFrames(30);
    ASSERT_EQ(w.log.size(), 2u);
    EXPECT_EQ(w.log[0].substr(w.log[0].find(' ')), " particle fx");
    EXPECT_EQ(w.log[1].rfind("fx particle ", 0), 0u);
    EXPECT_FALSE(kept);
}

TEST(PhysicsParticles, PlayStopAndLifetimes) {
    World w;
    GameObject* go = nullptr;
    ParticleSystem* ps = nullptr;
    BuildTogether([&] {  // as a template is built: set up before it wakes
        go = GameObject::Create("effect");
        ps = go->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        ps->loop = false;
        ps->duration = 0.5f;
        ps->emissionRate = 20;
        ps->startLifetime = 0.3f;
    });
    EXPECT_FALSE(ps->IsPlaying());
    w.engine.RunFrames(6);
    EXPECT_EQ(ps->ParticleCount(), 0);

    ps->Play();
    EXPECT_TRUE(ps->IsPlaying());
    EXPECT_TRUE(ps->IsEmitting());
    w.engine.RunFrames(30);  // 0.5 s: the cycle ends
    EXPECT_FALSE(ps->IsEmitting());
    EXPECT_TRUE(ps->IsPlaying());  // its last particles still fly
    EXPECT_GT(ps->ParticleCount(), 0);
    w.engine.RunFrames(25);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsPlaying());

    // Ten particles in a cycle of 0.5 s at 20 a second; a looping system goes on.
    ps->startLifetime = 10;
    ps->loop = true;
    ps->Play();
    w.engine.RunFrames(30);
    EXPECT_EQ(ps->ParticleCount(), 10);
    w.engine.RunFrames(30);
    EXPECT_EQ(ps->ParticleCount(), 20);
    EXPECT_TRUE(ps->IsPlaying());

    ps->Stop();
    EXPECT_FALSE(ps->IsPlaying());
    w.engine.RunFrames(6);
    EXPECT_EQ(ps->ParticleCount(), 20);  // stopping keeps the living ones
    ps->Emit(3);
    EXPECT_EQ(ps->ParticleCount(), 23);
    ps->Stop(true, true);
    EXPECT_EQ(ps->ParticleCount(), 0);

    // Shown again, an effect that plays on awake starts over; hidden, it is cleared.
    ps->playOnAwake = true;
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_TRUE(ps->IsPlaying());
    w.engine.RunFrames(6);
    EXPECT_GT(ps->ParticleCount(), 0);
    go->SetActive(false);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsPlaying());
    ps->Play();  // an inactive system does not play
    EXPECT_FALSE(ps->IsPlaying());
}

TEST(PhysicsParticles, PlayReachesChildSystemsAndPelletsFollowTheCone) {
    World w;
    ParticleSystem *a = nullptr, *b = nullptr;
    BuildTogether([&] {
        GameObject* root = GameObject::Create("effect");
        root->GetTransform()->SetEulerAngles({0, 90, 0});  // forward is +x
        GameObject* child = GameObject::Create("sparks", root->GetTransform());
        a = root->AddComponent<ParticleSystem>();
        b = child->AddComponent<ParticleSystem>();
        for (ParticleSystem* ps : {a, b}) {
            ps->playOnAwake = false;
            ps->emissionRate = 0;
            ps->bursts = {{0, 50}};
            ps->shapeAngle = 20;
            ps->startSpeed = 10;
        }
    });
    EXPECT_FALSE(b->IsPlaying());
    a->Play();
    EXPECT_TRUE(b->IsPlaying());
    w.engine.RunFrames(3);
    ASSERT_EQ(b->ParticleCount(), 50);
    for (const auto& p : b->Particles()) {
        EXPECT_NEAR(p.velocity.Magnitude(), 10, 1e-3);
        EXPECT_LE(Vector3::Angle(p.velocity, {1, 0, 0}), 20.01f);
    }
    a->Stop(false);
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_TRUE(b->IsPlaying());
}
