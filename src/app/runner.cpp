#include "app/runner.h"

#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <ostream>
#include <sstream>

#include "app/autopilot.h"
#include "engine/engine_all.h"
#include "host/java_runtime.h"
#include "host/substitute_sdk.h"
#include "scenes/game_registry.h"

namespace app {

std::string DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/squad";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/squad";
    return ".squad-data";
}

namespace {
std::string Stamp(double t) {
    int total = static_cast<int>(t * 10);
    std::ostringstream os;
    os << '[' << std::setw(2) << std::setfill('0') << total / 600 << ':' << std::setw(2)
       << (total / 10) % 60 << '.' << total % 10 << ']';
    return os.str();
}
}  // namespace

RunResult RunHeadless(const RunOptions& options, std::ostream& out) {
    engine::EngineConfig cfg;
    cfg.seed = options.seed;
    cfg.persistentDataPath = options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder;
    cfg.logEcho = false;
    if (options.clockStart)
        cfg.clock = std::make_shared<engine::SimulatedClock>(*options.clockStart);
    RunResult result;
    engine::Engine engine(cfg);
    // Registration reads template settings from the assets, which needs the running engine.
    RegisterGame();
    auto line = [&](const std::string& text) {
        if (!options.quiet) out << Stamp(engine::Time::GameTimeExact()) << ' ' << text << '\n';
    };
    AutopilotOptions pilotOptions;
    pilotOptions.battles = options.battles;
    pilotOptions.stage = options.stage;
    pilotOptions.handsOff = options.handsOff;
    Autopilot pilot(pilotOptions, line);
    engine::SceneManager::SetSceneLoadedListener(
        [&](const std::string& name) { pilot.SceneLoaded(name); });
    // Every save is logged by the save service as written; errors always reach the output.
    static constexpr std::string_view kSaved = "保存文件成功:";
    engine::Debug::SetListener([&](const engine::LogEntry& e) {
        if (e.level == engine::LogLevel::Error) {
            ++result.errors;
            out << Stamp(engine::Time::GameTimeExact()) << " error: " << e.text << '\n';
        } else if (e.text.rfind(kSaved, 0) == 0) {
            pilot.SaveWritten(e.text.substr(kSaved.size()));
        }
    });
    line("data folder " + cfg.persistentDataPath);
    // The host's publisher SDK; its analytics log also goes to the transcript.
    host::SubstituteSdkSettings sdk;
    sdk.onAnalytics = [&](const std::string& json) { line("analytics " + json); };
    host::SubstituteSdk::Install(std::move(sdk));
    host::JavaRuntime::Install();
    engine::SceneManager::LoadScene(kBootScene);
    while (true) {
        pilot.BeforeFrame();
        engine.Step(options.dt);
        ++result.frames;
        pilot.AfterFrame();
        if (pilot.Finished()) {
            result.endReason = "every battle was played";
            break;
        }
        if (engine::Application::QuitRequested()) {
            result.endReason = "the game quit";
            // A game that could not go on (saves of another key) says so in its exit code.
            result.exitCode = engine::Application::ExitCode();
            break;
        }
        if (options.frameLimit > 0 && result.frames >= options.frameLimit) {
            result.endReason = "frame limit";
            break;
        }
        if (options.gameTimeLimit > 0 && engine::Time::GameTimeExact() >= options.gameTimeLimit) {
            result.endReason = "game-time limit";
            break;
        }
        if (engine::Time::UnscaledTime() >= options.realTimeLimit) {
            result.endReason = "real-time limit";
            break;
        }
    }
    result.gameTime = engine::Time::GameTimeExact();
    result.battles = pilot.Battles();
    engine::SceneManager::SetSceneLoadedListener(nullptr);
    engine::Debug::SetListener(nullptr);
    if (auto* sdk = host::SubstituteSdk::Find()) sdk->Settings().onAnalytics = nullptr;
    for (const std::string& l : pilot.Summary()) out << l << '\n';
    std::ostringstream summary;
    summary << "end: " << result.endReason << " after " << result.frames << " frames, "
            << std::fixed << std::setprecision(1) << result.gameTime << " s of game time, "
            << result.errors << " errors";
    out << Stamp(result.gameTime) << ' ' << summary.str() << '\n';
    return result;
}

}  // namespace app
