// The headless runner: boots the game and steps frames at a fixed step while the autopilot
// plays, until every battle was played, the autopilot gives up, the game quits or a limit is
// reached; it prints the autopilot's transcript, every error logged and a closing summary.
// The run succeeds (exit code 0) only when it played every battle asked for, wrote every save
// and logged no error; otherwise a last line says why.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/autopilot.h"
#include "engine/time/clock.h"

namespace app {

struct RunOptions {
    uint64_t seed = 1;
    std::string dataFolder;                      // empty: the user's data folder
    std::optional<engine::DateTime> clockStart;  // none: the system clock
    int64_t frameLimit = 0;                      // 0: none (the command line takes 1 up)
    double gameTimeLimit = 0;                    // seconds of game time, 0: none
    // Seconds of simulated real time, so a run always ends; 0: an hour for each battle asked
    // and one more for the start.
    double realTimeLimit = 0;
    float dt = 1.0f / 60.0f;
    bool quiet = false;
    // The transcript also lists the analytics events, the scene loads and the saves written.
    bool verbose = false;
    int battles = 3;
    int stage = 0;          // 0: the stage map's newest
    bool handsOff = false;  // the squad gets no input in battle
    // The substitute SDK's rewarded videos: the share (0 to 1) of them that fail.
    double videoFailShare = 0;
};

// Entries each test record keeps in a run of the runner.
inline constexpr size_t kRunnerRecordLimit = 64;
// Exit codes of `squad play`.
inline constexpr int kExitPlayed = 0;     // every battle played, every save written, no error
inline constexpr int kExitFellShort = 1;  // the run did not do all that was asked
inline constexpr int kExitUsage = 2;      // a bad command line or option

struct RunResult {
    int exitCode = kExitPlayed;
    int64_t frames = 0;
    double gameTime = 0;
    int errors = 0;
    int savesFailed = 0;
    std::string endReason;
    std::string failure;  // why the run fell short; empty when it did all that was asked
    std::vector<BattleRecord> battles;
};

// The user's data folder: $XDG_DATA_HOME/squad, else ~/.local/share/squad.
std::string DefaultDataFolder();

// Why `stage` cannot be played (it is not in the ordinary stage table), or empty.
std::string StageRefusal(int stage);

RunResult RunHeadless(const RunOptions& options, std::ostream& out);

}  // namespace app
