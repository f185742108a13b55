// Physics costs of a battle: sphere queries and rays among 500 enemies on a 200 x 200 map with
// 20 buildings, by the grid and by a scan of every collider, and one fixed step of contacts.
#include <benchmark/benchmark.h>

#include <random>

#include "engine/engine_all.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/sphere_collider.h"

using namespace engine;

namespace {

struct Battle {
    Engine engine{[] {
        EngineConfig c;
        c.logEcho = false;
        return c;
    }()};
    std::mt19937 rng{5};
    std::vector<GameObject*> enemies, shots;
    std::vector<Vector3> spots;

    float U(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); }

    explicit Battle(int enemyCount, int shotCount = 0) {
        GameObject* ground = GameObject::Create("ground");
        ground->SetLayer(14);
        ground->GetTransform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->SetSize({200, 1, 200});
        for (int i = 0; i < 20; ++i) {
            GameObject* b = GameObject::Create("building");
            b->SetLayer(8);
            b->GetTransform()->SetPosition({U(-90, 90), 3, U(-90, 90)});
            b->AddComponent<BoxCollider>()->SetSize({U(4, 12), 6, U(4, 12)});
        }
        for (int i = 0; i < enemyCount; ++i) {
            GameObject* e = GameObject::Create("enemy");
            e->SetLayer(9);
            e->SetTag("Enemy");
            e->GetTransform()->SetPosition({U(-100, 100), 1, U(-100, 100)});
            auto* c = e->AddComponent<CapsuleCollider>();
            c->SetRadius(0.5f);
            c->SetHeight(2);
            enemies.push_back(e);
        }
        for (int i = 0; i < shotCount; ++i) {
            GameObject* s = GameObject::Create("shot");
            s->GetTransform()->SetPosition({U(-100, 100), 1, U(-100, 100)});
            auto* c = s->AddComponent<SphereCollider>();
            c->SetRadius(0.1f);
            c->SetIsTrigger(true);
            shots.push_back(s);
        }
        for (int i = 0; i < 256; ++i) spots.push_back({U(-100, 100), 1, U(-100, 100)});
    }
};

void BM_OverlapSphere(benchmark::State& state) {
    Battle battle(500);
    float radius = static_cast<float>(state.range(0));
    PhysicsSystem::Get().SetUseGrid(state.range(1) != 0);
    size_t i = 0, found = 0;
    for (auto _ : state) {
        auto hits = Physics::OverlapSphere(battle.spots[i++ & 255], radius);
        found += hits.size();
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
    if (found == 0) state.SkipWithError("no query found a collider");
}
BENCHMARK(BM_OverlapSphere)->ArgNames({"radius", "grid"})->ArgsProduct({{5, 15, 40}, {1, 0}});

// The physics of one battle frame: 500 enemies walk, a fixed step runs, and 20 soldiers and
// enemies search a sphere of radius 15.
void BM_CrowdFrame(benchmark::State& state) {
    Battle battle(500);
    PhysicsSystem& physics = PhysicsSystem::Get();
    size_t i = 0, found = 0;
    float step = 0.05f;
    for (auto _ : state) {
        step = -step;  // to and fro, so the crowd stays on the map
        for (GameObject* e : battle.enemies)
            e->GetTransform()->Translate({step, 0, step}, Space::World);
        physics.OnFixedStep();
        for (int q = 0; q < 20; ++q) {
            auto hits = Physics::OverlapSphere(battle.spots[i++ & 255], 15);
            found += hits.size();
            benchmark::DoNotOptimize(hits.data());
        }
    }
    if (found == 0) state.SkipWithError("no search found a collider");
}
BENCHMARK(BM_CrowdFrame);

void BM_RaycastBuildings(benchmark::State& state) {
    Battle battle(500);
    PhysicsSystem::Get().SetUseGrid(state.range(0) != 0);
    // The first run of a benchmark may be a single ray, which can miss; the rays it cycles
    // through must hit buildings, so check the whole cycle before measuring.
    size_t cycleHits = 0;
    for (size_t k = 0; k < 256; ++k) {
        RaycastHit hit;
        const Vector3 o = battle.spots[k];
        cycleHits += Physics::Raycast(o, battle.spots[(k * 7 + 3) & 255] - o, 200, 256, hit);
    }
    if (cycleHits == 0) {
        state.SkipWithError("no ray hit a building");
        return;
    }
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        Vector3 o = battle.spots[i & 255];
        Vector3 d = battle.spots[(i * 7 + 3) & 255] - o;
        ++i;
        RaycastHit hit;
        bool any = Physics::Raycast(o, d, 200, 256, hit);
        benchmark::DoNotOptimize(any);
        hits += any ? 1 : 0;
    }
    state.counters["hit"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RaycastBuildings)->ArgName("grid")->Arg(1)->Arg(0);

// One fixed step: 500 walking enemies and 50 flying shots, contacts found and dispatched.
void BM_FixedStepContacts(benchmark::State& state) {
    Battle battle(500, 50);
    PhysicsSystem& physics = PhysicsSystem::Get();
    float step = 0.05f;
    for (auto _ : state) {
        step = -step;
        for (GameObject* e : battle.enemies)
            e->GetTransform()->Translate({step, 0, step}, Space::World);
        for (GameObject* s : battle.shots) {
            Transform* t = s->GetTransform();
            Vector3 p = t->Position() + Vector3(4, 0, 0);
            if (p.x > 100) p.x -= 200;
            t->SetPosition(p);
        }
        physics.OnFixedStep();
    }
    state.counters["contacts"] = physics.ContactCount();
    if (physics.ContactCount() == 0) state.SkipWithError("no contact was found");
}
BENCHMARK(BM_FixedStepContacts);

}  // namespace
