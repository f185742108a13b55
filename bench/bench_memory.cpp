// Memory over long play: `squad play` as the runner plays it, 10 battles and then 50 on a fresh
// profile past the guide, each battle on stage 1005 chosen on the map. Reports the process's
// peak resident memory after each run; the records kept for tests are bounded, so the goal is
// the same figure within 2 MB after 50 battles as after 10.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/runner.h"
#include "data/rsa_encryption.h"

namespace {

namespace fs = std::filesystem;

double PeakResidentMB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// Plays that many battles on a fresh profile; answers why they were not all played, or "".
std::string PlayBattles(int battles) {
    const fs::path data =
        fs::temp_directory_path() / ("squad-bench-memory-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    std::ofstream(data / "PlayerDataManage.json", std::ios::binary)
        << RSAEncryption::Encrypt(R"({"Level":5,"stage_id":1011,"stage_level":10,"guideSetp":2})");
    app::RunOptions options;
    options.dataFolder = data.string();
    options.battles = battles;
    options.stage = 1005;
    options.quiet = true;
    options.clockStart = engine::DateTime::Parse("2027/01/05 10:00:00");
    std::ostringstream out;
    const app::RunResult r = app::RunHeadless(options, out);
    fs::remove_all(data);
    if (r.exitCode != app::kExitPlayed || static_cast<int>(r.battles.size()) < battles)
        return std::to_string(r.battles.size()) + " of " + std::to_string(battles) +
               " battles played: " + r.failure;
    return {};
}

void BM_ResidentMemoryAfter10And50Battles(benchmark::State& state) {
    RSAEncryption::UseShippedKey();
    double after10 = 0, after50 = 0;
    for (auto _ : state) {
        for (const auto& [battles, figure] : {std::pair{10, &after10}, std::pair{50, &after50}}) {
            if (std::string why = PlayBattles(battles); !why.empty()) {
                state.SkipWithError(why.c_str());
                return;
            }
            *figure = PeakResidentMB();
        }
    }
    state.counters["rss_10_battles_MB"] = after10;
    state.counters["rss_50_battles_MB"] = after50;
    state.counters["growth_MB"] = after50 - after10;
}
BENCHMARK(BM_ResidentMemoryAfter10And50Battles)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
