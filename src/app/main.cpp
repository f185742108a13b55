// squad: the game, headless. `squad play` boots it and plays.
#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <iostream>
#include <limits>
#include <optional>

#include "app/runner.h"

namespace {

// A whole number written in decimal digits alone (no sign, no point) that fits 64 bits.
std::optional<uint64_t> WholeNumber(const std::string& text) {
    uint64_t value = 0;
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || at != end) return std::nullopt;
    return value;
}

// Reads an option's text as a whole number from 0 to `top`, else says in `range` what the
// option takes.
template <class T>
T Whole(const std::string& option, const std::string& text, const std::string& what, T top,
        const std::string& range) {
    const auto value = WholeNumber(text);
    if (!value || *value > static_cast<uint64_t>(top))
        throw CLI::ValidationError(option,
                                   what + " is a whole number " + range + ", not \"" + text + "\"");
    return static_cast<T>(*value);
}

// A number of seconds, or a share: a decimal number from 0 to `top`.
double Decimal(const std::string& option, const std::string& text, const std::string& what,
               double top, const std::string& range) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || at != end || !std::isfinite(value) || value < 0 ||
        value > top)
        throw CLI::ValidationError(option,
                                   what + " is a number " + range + ", not \"" + text + "\"");
    return value;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"squad - a squad shooter, played headless"};
    cli.require_subcommand(1);
    app::RunOptions opt;
    std::string clock, seed, battles, stage, frames, gameTime, videoFailures;
    auto* play = cli.add_subcommand("play", "boot the game and play it headless");
    play->add_option("--battles", battles, "number of battles to play after the guide (default 3)");
    play->add_option("--stage", stage, "stage id to play (default: the stage map's newest stage)");
    play->add_option("--seed", seed, "random seed, a whole number from 0 to 2^64 - 1 (default 1)");
    play->add_option("--data", opt.dataFolder,
                     "data folder, made when missing (default: the user's data folder)");
    play->add_option("--clock", clock,
                     "local start time \"yyyy/MM/dd HH:mm:ss\" (default: the system clock)");
    play->add_option("--frames", frames, "stop after this many frames");
    play->add_option("--game-time", gameTime, "stop after this many seconds of game time");
    play->add_option("--video-failures", videoFailures,
                     "share of rewarded videos the substitute publisher SDK fails, from 0 (none, "
                     "the default) to 1 (every one)");
    play->add_flag("--hands-off", opt.handsOff,
                   "tap the screens but give the squad no input in battle");
    play->add_flag("--quiet", opt.quiet, "print only the summary and errors");
    play->footer(
        "Exit status: 0 when every battle asked for was played, every save written and no error "
        "logged; 1 when the run fell short (its last line says why: a save failed, a frame or "
        "time limit cut it short, no battle could start, a tap did nothing, an error was logged); "
        "2 for a bad "
        "option.");
    try {
        cli.parse(argc, argv);
        if (!seed.empty())
            opt.seed = Whole("--seed", seed, "a seed", std::numeric_limits<uint64_t>::max(),
                             "from 0 to 2^64 - 1");
        if (!battles.empty())
            opt.battles = Whole("--battles", battles, "the number of battles",
                                std::numeric_limits<int>::max(), "from 0 up (at most 2147483647)");
        if (!stage.empty())
            opt.stage = Whole("--stage", stage, "a stage id", std::numeric_limits<int>::max(),
                              "from the stage table");
        if (!frames.empty())
            opt.frameLimit = Whole("--frames", frames, "the number of frames",
                                   std::numeric_limits<int64_t>::max(), "from 0 up");
        if (!gameTime.empty())
            opt.gameTimeLimit = Decimal("--game-time", gameTime, "the game time",
                                        std::numeric_limits<double>::max(), "of seconds from 0 up");
        if (!videoFailures.empty())
            opt.videoFailShare =
                Decimal("--video-failures", videoFailures, "the share", 1, "from 0 to 1");
        if (!clock.empty()) {
            opt.clockStart = engine::DateTime::Parse(clock);
            if (!opt.clockStart)
                throw CLI::ValidationError(
                    "--clock", "expected \"yyyy/MM/dd HH:mm:ss\", got \"" + clock + "\"");
        }
    } catch (const CLI::ParseError& e) {
        const int code = cli.exit(e);
        return code == 0 ? 0 : app::kExitUsage;
    }
    try {
        app::RunResult r = app::RunHeadless(opt, std::cout);
        return r.exitCode;
    } catch (const std::exception& e) {
        std::cerr << "squad: " << e.what() << '\n';
        return app::kExitFellShort;
    }
}
