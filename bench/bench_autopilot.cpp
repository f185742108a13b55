// One whole ordinary stage as `squad play` plays it: boot, lobby, the fight button, the battle
// steered by the autopilot to its result screen, the better reward and back to the lobby, on a
// profile past the guide. Reports how many seconds of game time pass per second of wall time
// and per second of the process's processor time (the goal is at least 300 on one core; on a
// shared machine the processor time is the fairer figure). Every stage measured must be won.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/runner.h"
#include "data/rsa_encryption.h"

namespace {

namespace fs = std::filesystem;

void BM_AutopilotStage(benchmark::State& state) {
    RSAEncryption::UseShippedKey();
    const fs::path data = fs::temp_directory_path() / ("squad-bench-" + std::to_string(::getpid()));
    double game = 0, wall = 0, cpu = 0;
    int won = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(data);
        fs::create_directories(data);
        std::ofstream(data / "PlayerDataManage.json", std::ios::binary) << RSAEncryption::Encrypt(
            R"({"Level":1,"stage_id":)" + std::to_string(state.range(0)) + R"(,"stage_level":)" +
            std::to_string(state.range(0) - 1001) + R"(,"guideSetp":2})");
        app::RunOptions options;
        options.dataFolder = data.string();
        options.battles = 1;
        options.quiet = true;
        options.clockStart = engine::DateTime::Parse("2027/01/05 10:00:00");
        std::ostringstream out;
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        app::RunResult r = app::RunHeadless(options, out);
        cpu += static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        game += r.gameTime;
        if (!r.battles.empty() && r.battles.back().won) ++won;
        if (r.errors > 0) state.SkipWithError(out.str().c_str());
    }
    if (won != state.iterations()) state.SkipWithError("a stage was not won");
    fs::remove_all(data);
    state.counters["game_s_per_wall_s"] = game / wall;
    state.counters["game_s_per_cpu_s"] = game / cpu;
    state.counters["game_s"] = benchmark::Counter(game, benchmark::Counter::kAvgIterations);
    state.counters["won"] = benchmark::Counter(won, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AutopilotStage)->Arg(1002)->Arg(1005)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
