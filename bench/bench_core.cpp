// The frame loop's own cost: many objects updating and waiting, and object churn.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/engine_all.h"

using namespace engine;

namespace {

// Puts both per-frame costs on one object: an Update that counts itself in ticks, and a coroutine
// that spends nearly all its time waiting. The first benchmark reads ticks to prove its work was
// done; the second hangs this behaviour on its prefab, so the churned objects carry a component.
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
    std::vector<Ticker*> tickers;
    for (int i = 0; i < state.range(0); ++i)
        tickers.push_back(GameObject::Create("t")->AddComponent<Ticker>());
    e.RunFrames(2);
    int64_t before = 0;
    for (const Ticker* t : tickers) before += t->ticks;
    for (auto _ : state) e.Step(1.0f / 60.0f);
    // Every object updated once a frame.
    int64_t updates = -before;
    // Starting from minus the earlier total leaves just the measured updates: 1000 objects at 2
    // ticks each give -2000, and after 100 iterations 102000 is added, so 100000 = 100 x 1000.
    for (const Ticker* t : tickers) updates += t->ticks;
    state.counters["updates"] = static_cast<double>(updates);
    if (updates != static_cast<int64_t>(state.iterations()) * state.range(0))
        state.SkipWithError("not every object updated each frame");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithUpdatingObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Current resident size, not the peak. The text after the six characters of "VmRSS:" goes to stol,
// which skips the blanks and stops at the unit; 0 means the line was not found.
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
    int64_t made = 0;
    void Update() override {
        for (int i = 0; i < 1000; ++i) {
            GameObject* g = Instantiate(prefab, GetTransform());
            if (g) ++made;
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
    // A hundred untimed frames churn 100,000 objects first, so the memory baseline is not taken on
    // a cold heap.
    e.RunFrames(100);
    long before = ResidentKb();
    const int64_t madeBefore = c->made;
    for (auto _ : state) e.Step(1.0f / 60.0f);
    long after = ResidentKb();
    state.counters["rss_growth_kb"] = static_cast<double>(after - before);
    // A thousand made a frame, and every one of them gone again.
    if (c->made - madeBefore != static_cast<int64_t>(state.iterations()) * 1000)
        state.SkipWithError("not a thousand objects made each frame");
    // The limit leaves room for one frame's thousand; two frames' worth, 2000 children, would
    // fail.
    if (c->GetTransform()->Children().size() > 1000)
        state.SkipWithError("the destroyed objects stayed");
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_InstantiateAndDestroyThousandPerFrame)
    ->Iterations(10000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
