// squad: the game, headless. `squad play` boots it and plays.
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/runner.h"

int main(int argc, char** argv) {
    CLI::App cli{"squad - a squad shooter, played headless"};
    cli.require_subcommand(1);
    app::RunOptions opt;
    std::string clock;
    auto* play = cli.add_subcommand("play", "boot the game and play it headless");
    play->add_option("--battles", opt.battles, "number of battles to play")
        ->check(CLI::NonNegativeNumber);
    play->add_option("--stage", opt.stage, "stage id to play (default: the newest stage)")
        ->check(CLI::NonNegativeNumber);
    play->add_option("--seed", opt.seed, "random seed");
    play->add_option("--data", opt.dataFolder, "data folder (default: the user's data folder)");
    play->add_option("--clock", clock,
                     "local start time \"yyyy/MM/dd HH:mm:ss\" (default: the system clock)");
    play->add_option("--frames", opt.frameLimit, "stop after this many frames")
        ->check(CLI::NonNegativeNumber);
    play->add_option("--game-time", opt.gameTimeLimit, "stop after this many seconds of game time")
        ->check(CLI::NonNegativeNumber);
    play->add_flag("--hands-off", opt.handsOff,
                   "tap the screens but give the squad no input in battle");
    play->add_flag("--quiet", opt.quiet, "print only the summary and errors");
    try {
        cli.parse(argc, argv);
        if (!clock.empty()) {
            opt.clockStart = engine::DateTime::Parse(clock);
            if (!opt.clockStart)
                throw CLI::ValidationError(
                    "--clock", "expected \"yyyy/MM/dd HH:mm:ss\", got \"" + clock + "\"");
        }
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    try {
        app::RunResult r = app::RunHeadless(opt, std::cout);
        return r.exitCode;
    } catch (const std::exception& e) {
        std::cerr << "squad: " << e.what() << '\n';
        return 1;
    }
}
