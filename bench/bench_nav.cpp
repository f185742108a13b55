// Navigation costs: baking a 200 x 200 map with 20 buildings, and one frame of the crowd with
// 50, 200 and 500 agents, all chasing one moving target (as enemies chase the squad) or each
// walking to its own places.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/engine_all.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;

NavMeshSource Map() {
    NavMeshSource src;
    src.SetGroundRectangle({0, 0, 0}, 200, 200);
    // 20 buildings on a 5 x 4 grid, each shifted, sized and turned differently.
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 4; ++j) {
            int k = i * 4 + j;
            float x = -80 + i * 40 + static_cast<float>((k * 37) % 11) - 5;
            float z = -75 + j * 50 + static_cast<float>((k * 53) % 13) - 6;
            float sx = 8 + static_cast<float>((k * 7) % 7),
                  sz = 8 + static_cast<float>((k * 11) % 8);
            src.AddObstacle({x, 3, z}, {sx, 6, sz}, static_cast<float>((k * 29) % 90));
        }
    return src;
}

struct Crowd {
    std::unique_ptr<Engine> engine;
    std::vector<NavMeshAgent*> agents;

    std::vector<Vector3> Places() const {
        std::vector<Vector3> at;
        for (NavMeshAgent* a : agents) at.push_back(a->GetTransform()->Position());
        return at;
    }
    // Metres walked by the agents since `from` was taken, as the crow flies.
    double Walked(const std::vector<Vector3>& from) const {
        double walked = 0;
        for (size_t i = 0; i < agents.size(); ++i)
            walked += Vector3::Distance(agents[i]->GetTransform()->Position(), from[i]);
        return walked;
    }
};

// The crowd walked while measured.
void CheckWalked(benchmark::State& state, const Crowd& crowd, const std::vector<Vector3>& from) {
    const double walked = crowd.Walked(from);
    state.counters["walked_m"] = walked;
    if (walked <= 0) state.SkipWithError("the crowd did not walk");
}

Crowd MakeCrowd(int count) {
    EngineConfig c;
    c.logEcho = false;
    c.seed = 7;
    Crowd crowd{std::make_unique<Engine>(c), {}};
    NavMesh::Bake(Map());
    while (static_cast<int>(crowd.agents.size()) < count) {
        Vector3 p{Random::Range(-95.0f, 95.0f), 0, Random::Range(-95.0f, 95.0f)};
        NavMeshHit hit;
        if (!NavMesh::SamplePosition(p, hit, 0.1f)) continue;  // inside a building
        GameObject* go = GameObject::Create("Agent");
        go->GetTransform()->SetPosition(hit.position);
        auto* agent = go->AddComponent<NavMeshAgent>();
        agent->SetSpeed(Random::Range(2.5f, 4.0f));
        crowd.agents.push_back(agent);
    }
    return crowd;
}

void BM_NavBake200(benchmark::State& state) {
    EngineConfig c;
    c.logEcho = false;
    Engine engine(c);
    NavMeshSource src = Map();
    NavMeshBakeResult baked;
    for (auto _ : state) {
        // A building moved by a hair each time: a map baked before is not baked again.
        src.obstacles[0].center.x += 0.001f;
        baked = NavMesh::Bake(src);
    }
    state.counters["polygons"] = baked.polygons;
    if (!baked || baked.polygons <= 0 || !NavMesh::HasMesh())
        state.SkipWithError(("the map did not bake: " + baked.error).c_str());
}
BENCHMARK(BM_NavBake200)->Unit(benchmark::kMillisecond);

// Every agent sets its destination to the target each frame, as an enemy does.
void BM_NavCrowdChase(benchmark::State& state) {
    Crowd crowd = MakeCrowd(static_cast<int>(state.range(0)));
    int frame = 0;
    auto step = [&] {
        float a = frame++ * 0.0025f;  // 9 m/s, about the squad's run
        Vector3 target{60 * std::cos(a), 0, 60 * std::sin(a)};
        for (NavMeshAgent* agent : crowd.agents) agent->SetDestination(target);
        crowd.engine->Step(kDt);
    };
    for (int i = 0; i < 300; ++i) step();  // the chase under way
    const std::vector<Vector3> from = crowd.Places();
    for (auto _ : state) step();
    CheckWalked(state, crowd, from);
    state.counters["us_per_agent"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(state.range(0)),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_NavCrowdChase)->Arg(50)->Arg(200)->Arg(500)->Unit(benchmark::kMicrosecond);

// Agents spread over the map, each walking to a place of its own and on to the next.
void BM_NavCrowdSpread(benchmark::State& state) {
    Crowd crowd = MakeCrowd(static_cast<int>(state.range(0)));
    auto step = [&] {
        for (NavMeshAgent* agent : crowd.agents)
            if (Vector3::Distance(agent->GetTransform()->Position(), agent->Destination()) < 1.5f)
                agent->SetDestination(
                    {Random::Range(-95.0f, 95.0f), 0, Random::Range(-95.0f, 95.0f)});
        crowd.engine->Step(kDt);
    };
    for (int i = 0; i < 300; ++i) step();
    const std::vector<Vector3> from = crowd.Places();
    for (auto _ : state) step();
    CheckWalked(state, crowd, from);
}
BENCHMARK(BM_NavCrowdSpread)->Arg(50)->Arg(200)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
