// The frame loop's own cost: many objects updating and waiting, and object churn.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "engine/engine_all.h"

using namespace engine;

namespace {

class Ticker : public Behaviour {
  public:
    int ticks = 0;
    int waits = 0;
    void Start() override { StartCoroutine(Loop()); }
    void Update() override { ++ticks; }
    Routine Loop() {
        while (true) {
            co_await WaitForSeconds{0.5f};
            ++waits;
        }
    }
};

EngineConfig Quiet() {
    EngineConfig cfg;
    cfg.logEcho = false;
    return cfg;
}

void BM_FrameWithUpdatingObjects(benchmark::State& state) {
    Engine e(Quiet());
    for (int i = 0; i < state.range(0); ++i) GameObject::Create("t")->AddComponent<Ticker>();
    e.RunFrames(2);
    for (auto _ : state) e.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithUpdatingObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

long ResidentKb() {
    std::ifstream f("/proc/self/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

class Churner : public Behaviour {
  public:
    PrefabRef prefab;
    void Update() override {
        for (int i = 0; i < 1000; ++i) {
            GameObject* g = Instantiate(prefab, GetTransform());
            Destroy(g);
        }
    }
};

void BM_InstantiateAndDestroyThousandPerFrame(benchmark::State& state) {
    Engine e(Quiet());
    auto prefab = Resources::MakePrefab("Thing", [](Transform* parent) {
        auto* g = GameObject::Create("Thing", parent);
        g->AddComponent<Ticker>();
        return g;
    });
    auto* c = GameObject::Create("churn")->AddComponent<Churner>();
    c->prefab = prefab;
    e.RunFrames(100);
    long before = ResidentKb();
    for (auto _ : state) e.Step(1.0f / 60.0f);
    long after = ResidentKb();
    state.counters["rss_growth_kb"] = static_cast<double>(after - before);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_InstantiateAndDestroyThousandPerFrame)
    ->Iterations(10000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
