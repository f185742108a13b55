#include "app/runner.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <ostream>
#include <set>
#include <sstream>

#include "app/autopilot.h"
#include "app/wording.h"
#include "data/read_stage_data.h"
#include "data/table_loader.h"
#include "data/write_read_d_json_data.h"
#include "engine/engine_all.h"
#include "host/java_runtime.h"
#include "host/substitute_sdk.h"
#include "scenes/game_registry.h"

namespace app {

namespace fs = std::filesystem;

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

// The ids of the ordinary stage table, read as the game's reader reads it; empty when the
// table does not load (the game's boot then logs why).
std::set<int> StageIds() {
    std::set<int> ids;
    std::string text;
    DataStruct::StageClass table;
    TableLoader::Load<DataStruct::StageClass, DataStruct::StageStruct>(
        ReadStageData::kResource, text, table, &DataStruct::StageClass::stageData,
        [&](DataStruct::StageStruct& r) { ids.insert(r.ID); });
    return ids;
}

// Makes the data folder when it is missing; answers why it cannot be used, or nothing.
std::string PrepareDataFolder(const std::string& folder, bool& created) {
    std::error_code ec;
    created = false;
    if (fs::exists(folder, ec)) {
        if (!fs::is_directory(folder, ec)) return "the data folder " + folder + " is not a folder";
        return {};
    }
    if (!fs::create_directories(folder, ec) && ec)
        return "cannot create the data folder " + folder + ": " + ec.message();
    created = true;
    return {};
}

}  // namespace

std::string StageRefusal(int stage) {
    std::set<int> ids;
    {
        // A scratch engine of its own folder reads the table, so nothing is made in the data
        // folder for a run that is refused.
        engine::EngineConfig cfg;
        cfg.logEcho = false;
        engine::Engine scratch(cfg);
        ids = StageIds();
    }
    if (ids.count(stage)) return {};
    std::string why = std::to_string(stage) + " is not a stage id";
    if (!ids.empty())
        why += " of the stage table (" + std::to_string(*ids.begin()) + " to " +
               std::to_string(*ids.rbegin()) + ")";
    return why;
}

RunResult RunHeadless(const RunOptions& options, std::ostream& out) {
    RunResult result;
    auto fail = [&](int code, const std::string& why) {
        result.exitCode = code;
        result.failure = why;
        out << "failed: " << why << '\n';
        return result;
    };
    engine::EngineConfig cfg;
    cfg.seed = options.seed;
    cfg.persistentDataPath = options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder;
    cfg.logEcho = false;
    // The runner reads none of the records kept for tests (it listens to the log instead), so
    // each keeps only a few recent entries and a long run's memory stays flat.
    cfg.recordLimit = kRunnerRecordLimit;
    if (options.clockStart)
        cfg.clock = std::make_shared<engine::SimulatedClock>(*options.clockStart);
    if (options.stage != 0) {
        if (std::string why = StageRefusal(options.stage); !why.empty()) {
            result.exitCode = kExitUsage;
            result.failure = why;
            out << "--stage: " << why << '\n';
            return result;
        }
    }
    bool created = false;
    if (std::string why = PrepareDataFolder(cfg.persistentDataPath, created); !why.empty())
        return fail(kExitFellShort, why);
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
    pilotOptions.verbose = options.verbose;
    Autopilot pilot(pilotOptions, line);
    engine::SceneManager::SetSceneLoadedListener(
        [&](const std::string& name) { pilot.SceneLoaded(name); });
    // Every save is logged by the save service as written or failed; errors always reach the
    // output.
    static constexpr std::string_view kSaved = "保存文件成功:";
    static constexpr std::string_view kSaveFailed = "保存文件失败:";
    std::string firstSaveFailure, firstError;
    engine::Debug::SetListener([&](const engine::LogEntry& e) {
        if (e.level == engine::LogLevel::Error) {
            ++result.errors;
            out << Stamp(engine::Time::GameTimeExact()) << " error: " << e.text << '\n';
            if (e.text.rfind(kSaveFailed, 0) == 0) {
                if (result.savesFailed++ == 0) firstSaveFailure = e.text.substr(kSaveFailed.size());
            } else if (firstError.empty()) {
                firstError = e.text;
            }
        } else if (e.text.rfind(kSaved, 0) == 0) {
            pilot.SaveWritten(e.text.substr(kSaved.size()));
        }
    });
    line("data folder " + cfg.persistentDataPath + (created ? " (created: it did not exist)" : ""));
    // The host's publisher SDK; its analytics log (kept in the data folder's analytics.log) also
    // goes to a verbose transcript.
    host::SubstituteSdkSettings sdk;
    if (options.verbose)
        sdk.onAnalytics = [&](const std::string& json) { line("analytics " + json); };
    sdk.videoFailShare = options.videoFailShare;
    host::SubstituteSdk::Install(std::move(sdk));
    host::JavaRuntime::Install();
    engine::SceneManager::LoadScene(kBootScene);
    std::string cutShort;  // the limit that ended the run early
    const double realTimeLimit =
        options.realTimeLimit > 0 ? options.realTimeLimit : 3600.0 * (options.battles + 1);
    while (true) {
        pilot.BeforeFrame();
        engine.Step(options.dt);
        ++result.frames;
        pilot.AfterFrame();
        if (pilot.Finished()) {
            result.endReason =
                pilot.GaveUp().empty() ? "every battle was played" : pilot.GaveUpEnd();
            break;
        }
        if (engine::Application::QuitRequested()) {
            result.endReason = "the game quit";
            cutShort = "the game quit";
            break;
        }
        if (options.frameLimit > 0 && result.frames >= options.frameLimit) {
            result.endReason = "frame limit";
            cutShort =
                "the frame limit (" + Counted(options.frameLimit, "frame") + ") cut the run short";
            break;
        }
        if (options.gameTimeLimit > 0 && engine::Time::GameTimeExact() >= options.gameTimeLimit) {
            result.endReason = "game-time limit";
            std::ostringstream os;
            os << "the game-time limit (" << options.gameTimeLimit << " s) cut the run short";
            cutShort = os.str();
            break;
        }
        if (engine::Time::UnscaledTime() >= realTimeLimit) {
            result.endReason = "real-time limit";
            std::ostringstream os;
            os << "the real-time limit (" << realTimeLimit << " s) cut the run short";
            cutShort = os.str();
            break;
        }
    }
    // What was saved after the last frame's end (the autopilot's last taps) lands while the
    // run still counts the saves written and failed.
    if (WriteReadDJsonData* saves = WriteReadDJsonData::_instance.Get()) saves->CommitSaves();
    result.gameTime = engine::Time::GameTimeExact();
    result.battles = pilot.Battles();
    engine::SceneManager::SetSceneLoadedListener(nullptr);
    engine::Debug::SetListener(nullptr);
    if (auto* sdk = host::SubstituteSdk::Find()) sdk->Settings().onAnalytics = nullptr;
    for (const std::string& l : pilot.Summary()) out << l << '\n';
    std::ostringstream summary;
    summary << "end: " << result.endReason << " after " << Counted(result.frames, "frame") << ", "
            << std::fixed << std::setprecision(1) << result.gameTime << " s of game time, "
            << Counted(result.errors, "error");
    out << Stamp(result.gameTime) << ' ' << summary.str() << '\n';

    // Why the run fell short, every reason in one line.
    std::vector<std::string> why;
    if (!pilot.GaveUp().empty()) why.push_back(pilot.GaveUp());
    if (!cutShort.empty())
        why.push_back(cutShort + " (" + std::to_string(pilot.BattlesStarted()) + " of " +
                      Counted(options.battles, "battle") + " asked for started)");
    if (result.savesFailed > 0)
        why.push_back(Counted(result.savesFailed, "save was", "saves were") +
                      " not written (first: " + firstSaveFailure + ")");
    if (const int others = result.errors - result.savesFailed; others > 0)
        why.push_back(Counted(others, "error was", "errors were") +
                      " logged (first: " + firstError + ")");
    if (why.empty()) return result;
    std::string text = why[0];
    for (size_t i = 1; i < why.size(); ++i) text += "; " + why[i];
    return fail(kExitFellShort, text);
}

}  // namespace app
