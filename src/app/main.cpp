// squad: the game, headless. `squad play` boots it and plays.
#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iostream>
#include <limits>
#include <optional>

#include "app/runner.h"

namespace {

// A whole number written in decimal digits alone (no sign, no point) that fits 64 bits.
std::optional<uint64_t> WholeNumber(const std::string& text) {
    uint64_t value = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a digit, so "12x" leaves `at` on the x and
    // is refused. A number beyond 64 bits sets `ec` instead of wrapping.
    auto [at, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || at != end) return std::nullopt;
    return value;
}

// Reads an option's text as a whole number from `bottom` to `top`, else says in `range` what
// the option takes.
template <class T>
T Whole(const std::string& option, const std::string& text, const std::string& what, T top,
        const std::string& range, uint64_t bottom = 0) {
    // The range is checked on the 64-bit value before the cast to T: with an int `top`, 2147483648
    // is refused rather than turned into a negative number. `top` itself must not be negative, as
    // it is cast to unsigned for the comparison.
    const auto value = WholeNumber(text);
    if (!value || *value < bottom || *value > static_cast<uint64_t>(top))
        throw CLI::ValidationError(option,
                                   what + " is a whole number " + range + ", not \"" + text + "\"");
    return static_cast<T>(*value);
}

// A number of seconds, or a share: a decimal number from 0 to `top` (above 0 when `above`).
double Decimal(const std::string& option, const std::string& text, const std::string& what,
               double top, const std::string& range, bool above = false) {
    double value = 0;
    const char* end = text.data() + text.size();
    // Exponents are accepted, so "1e3" reads as 1000. The text forms of infinity and NaN parse as
    // well, which is why isfinite is tested: NaN would slip through each of the comparisons that
    // follow.
    auto [at, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || at != end || !std::isfinite(value) || value < 0 ||
        (above && value == 0) || value > top)
        throw CLI::ValidationError(option,
                                   what + " is a number " + range + ", not \"" + text + "\"");
    return value;
}

// One option that takes a value. Its values are gathered as given, so that a missing or a
// repeated value is told in our own words rather than the parser's.
struct ValueOption {
    std::string name;
    std::string takes;  // what its value is, for the message when it is missing
    // The parser holds a reference to this vector and fills it during the parse, so the struct
    // must not move once its option is added.
    std::vector<std::string> given;
    // Owned by the CLI::App in main; usable only while that object lives.
    CLI::Option* option = nullptr;

    // The value, or none when the option was not given.
    std::optional<std::string> Value() const {
        // Meaningful only after the parse. An absent option gives nullopt and leaves the caller's
        // default alone, while an option given without a value, or with an empty one such as
        // --data "", is an error.
        if (option->count() == 0) return std::nullopt;
        if (given.size() > 1)
            throw CLI::ValidationError(
                name, "given " + std::to_string(given.size()) + " times; give it once");
        if (given.empty() || given[0].empty())
            throw CLI::ValidationError(name, "needs a value: " + takes);
        return given[0];
    }
};

}  // namespace

// Options are gathered as text, converted and checked in one try block, and only then does the run
// start. A bad option therefore ends with the usage status before RunHeadless is called.
int main(int argc, char** argv) {
    // The one command; anything else in its place is named.
    if (argc < 2) {
        std::cerr << "squad: name a command: squad play [options] (squad play --help lists them)\n";
        return app::kExitUsage;
    }
    // Arguments that start with a dash pass through, so that squad --help reaches the parser.
    if (argv[1][0] != '-' && std::strcmp(argv[1], "play") != 0) {
        std::cerr << "squad: there is no command \"" << argv[1]
                  << "\"; the one command is play (squad play --help lists its options)\n";
        return app::kExitUsage;
    }
    CLI::App cli{"squad - a squad shooter, played headless"};
    // The check above lets a leading option through, so the parser itself must insist on the play
    // command.
    cli.require_subcommand(1);
    app::RunOptions opt;
    auto* play = cli.add_subcommand("play", "boot the game and play it headless");
    std::vector<ValueOption> values;
    // Both the parser and the references below point into this vector, and growing it would move
    // the elements and leave them dangling. The eight options declared below fill the reserve
    // exactly: raise it before adding a ninth.
    values.reserve(8);
    auto value = [&](const std::string& name, const std::string& type, const std::string& help,
                     const std::string& takes) -> ValueOption& {
        ValueOption& v = values.emplace_back();
        v.name = name;
        v.takes = takes;
        // expected(0, 1) lets a bare --seed through the parser, and TakeAll keeps both values of
        // --seed 1 --seed 2, so that Value() can report either mistake. Without extra arguments,
        // the 2 in --seed 1 2 is not taken as a second value.
        v.option = play->add_option(name, v.given, help)
                       ->type_name(type)
                       ->expected(0, 1)
                       ->allow_extra_args(false)
                       ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
        return v;
    };
    const ValueOption& battles =
        value("--battles", "NUMBER", "number of battles to play after the guide (default 3)",
              "a whole number of battles from 0 up");
    const ValueOption& stage =
        value("--stage", "STAGE", "stage id to play (default: the stage map's newest stage)",
              "a stage id of the stage table");
    const ValueOption& seed =
        value("--seed", "NUMBER", "random seed, a whole number from 0 to 2^64 - 1 (default 1)",
              "a whole number from 0 to 2^64 - 1");
    const ValueOption& data =
        value("--data", "FOLDER",
              "data folder, made when missing (default: the user's data folder)", "a folder");
    const ValueOption& clock = value(
        "--clock", "TIME", "local start time \"yyyy/MM/dd HH:mm:ss\" (default: the system clock)",
        "a local time \"yyyy/MM/dd HH:mm:ss\"");
    const ValueOption& frames =
        value("--frames", "NUMBER", "stop after this many frames, from 1 up (default: no limit)",
              "a whole number of frames from 1 up");
    const ValueOption& gameTime =
        value("--game-time", "SECONDS",
              "stop after this many seconds of game time, above 0 (default: no limit)",
              "a number of seconds above 0");
    const ValueOption& videoFailures =
        value("--video-failures", "SHARE",
              "share of rewarded videos the substitute publisher SDK fails, from 0 (none, the "
              "default) to 1 (every one)",
              "a number from 0 to 1");
    // Flags are written straight into `opt` by the parser; the options with values reach it only
    // through the conversions after the parse.
    play->add_flag("--hands-off", opt.handsOff,
                   "tap the screens but give the squad no input in battle");
    play->add_flag("--quiet", opt.quiet, "print only the summary and errors");
    play->add_flag("--verbose", opt.verbose,
                   "also print the bookkeeping: the analytics events (kept in analytics.log in "
                   "the data folder either way), the scene loads and the saves written");
    play->footer(
        "Exit status: 0 when every battle asked for was played, every save written and no error "
        "logged; 1 when the run fell short (its last line says why: a save failed, a frame or "
        "time limit cut it short, no battle could start, a tap did nothing, an error was logged); "
        "2 for a bad "
        "option.");
    // Whole, Decimal and Value throw CLI::ValidationError, which is a ParseError, so our own
    // refusals leave by the same handler as the parser's.
    try {
        cli.parse(argc, argv);
        // For the seed `top` is the largest 64-bit value, so only the overflow test in WholeNumber
        // can find a number too large.
        if (auto v = seed.Value())
            opt.seed = Whole("--seed", *v, "a seed", std::numeric_limits<uint64_t>::max(),
                             "from 0 to 2^64 - 1");
        if (auto v = battles.Value())
            opt.battles = Whole("--battles", *v, "the number of battles",
                                std::numeric_limits<int>::max(), "from 0 up (at most 2147483647)");
        // Whole checks only that the number fits an int; whether the table has that stage is asked
        // last, once the other options have passed. A stage of 0 skips that question, here as in
        // RunHeadless.
        if (auto v = stage.Value())
            opt.stage = Whole("--stage", *v, "a stage id", std::numeric_limits<int>::max(),
                              "from the stage table");
        if (auto v = data.Value()) opt.dataFolder = *v;
        // The lower bound of 1 refuses --frames 0, since RunHeadless treats a frame limit of 0 as
        // no limit.
        if (auto v = frames.Value())
            opt.frameLimit = Whole("--frames", *v, "the number of frames",
                                   std::numeric_limits<int64_t>::max(), "from 1 up", 1);
        // `above` is set for the same reason: a limit of 0 seconds would mean no limit to the run.
        if (auto v = gameTime.Value())
            opt.gameTimeLimit =
                Decimal("--game-time", *v, "the game time", std::numeric_limits<double>::max(),
                        "of seconds above 0", true);
        if (auto v = videoFailures.Value())
            opt.videoFailShare = Decimal("--video-failures", *v, "the share", 1, "from 0 to 1");
        if (auto v = clock.Value()) {
            opt.clockStart = engine::DateTime::Parse(*v);
            if (!opt.clockStart)
                throw CLI::ValidationError("--clock",
                                           "expected \"yyyy/MM/dd HH:mm:ss\", got \"" + *v + "\"");
        }
        if (opt.quiet && opt.verbose)
            throw CLI::ValidationError("--verbose",
                                       "prints more and --quiet prints less; give one of them");
        // A stage the table lacks is a bad option too: refused before the data folder is made.
        if (opt.stage != 0)
            if (std::string why = app::StageRefusal(opt.stage); !why.empty())
                throw CLI::ValidationError("--stage", why);
    } catch (const CLI::ExtrasError& e) {
        // The parser's text ends in the arguments it could not place.
        const char* extras = std::strchr(e.what(), ':');
        // Skipping two characters passes the colon and the space after it, leaving just the
        // arguments. This handler has to stand before the ParseError one, which would otherwise
        // catch the same exception.
        std::cerr << "squad play: not an option of play: " << (extras ? extras + 2 : e.what())
                  << " (squad play --help lists them)\n";
        return app::kExitUsage;
    } catch (const CLI::ParseError& e) {
        // Asking for help also arrives here as an exception: exit() prints the text and answers 0,
        // which is kept. The parser's various error codes all become the one usage status.
        const int code = cli.exit(e);
        return code == 0 ? 0 : app::kExitUsage;
    }
    try {
        // The transcript goes to standard output, and the run itself decides the exit status.
        app::RunResult r = app::RunHeadless(opt, std::cout);
        return r.exitCode;
    } catch (const std::exception& e) {
        // An exception that escapes the run ends with the same status as a run that fell short,
        // and its text goes to standard error.
        std::cerr << "squad: " << e.what() << '\n';
        return app::kExitFellShort;
    }
}
