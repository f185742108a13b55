// What `squad play` says of its own run: options it refuses in plain sentences, the data folder
// it makes, and an exit code that is 0 only when it played all that was asked and wrote every
// save, else 1 after the summary with a last line saying why.
#include <regex>

#include "support/squad_run.h"

namespace {

using Runner = testing_support::SquadRun;
namespace fs = std::filesystem;

}  // namespace

TEST_F(Runner, BadOptionsAreRefusedInPlainSentencesBeforeAnythingIsPlayed) {
    const struct {
        const char* args;
        const char* says;
    } rows[] = {
        {"--seed -1", "--seed: a seed is a whole number from 0 to 2^64 - 1, not \"-1\""},
        {"--seed 18446744073709551616", "a seed is a whole number from 0 to 2^64 - 1"},
        {"--seed 2.5", "a seed is a whole number"},
        {"--battles -1", "--battles: the number of battles is a whole number from 0 up"},
        {"--battles many", "not \"many\""},
        {"--stage -3", "--stage: a stage id is a whole number from the stage table"},
        {"--stage 5", "--stage: 5 is not a stage id of the stage table (1001 to "},
        {"--frames -1", "--frames: the number of frames is a whole number from 1 up"},
        {"--frames 0", "--frames: the number of frames is a whole number from 1 up, not \"0\""},
        {"--game-time -1", "--game-time: the game time is a number of seconds above 0"},
        {"--game-time 0", "--game-time: the game time is a number of seconds above 0, not \"0\""},
        {"--game-time 1e999", "not \"1e999\""},
        {"--video-failures 1.5", "--video-failures: the share is a number from 0 to 1"},
        {"--seed", "--seed: needs a value: a whole number from 0 to 2^64 - 1"},
        {"--clock --quiet", "--clock: needs a value: a local time \"yyyy/MM/dd HH:mm:ss\""},
        {"--seed 1 --seed 2", "--seed: given 2 times; give it once"},
        {"--seed 1 2", "squad play: not an option of play: 2 (squad play --help lists them)"},
        {"--fast", "squad play: not an option of play: --fast"},
        {"--quiet --verbose", "--verbose: prints more and --quiet prints less; give one of them"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.args);
        Outcome r = Run(row.args);
        EXPECT_EQ(r.exitCode, 2) << r.out;
        EXPECT_TRUE(r.Has(row.says)) << r.out;
        EXPECT_FALSE(std::regex_search(r.out, std::regex(R"(\d{21})"))) << r.out;
        EXPECT_FALSE(r.Has("scene ")) << r.out;
    }
    // A command other than play is named; so is a missing one.
    for (const auto& [line, says] :
         {std::pair{" foo", "squad: there is no command \"foo\"; the one command is play"},
          std::pair{"", "squad: name a command: squad play [options]"}}) {
        Outcome r = Shell(Binary() + line);
        EXPECT_EQ(r.exitCode, 2) << r.out;
        EXPECT_TRUE(r.Has(says)) << r.out;
    }
    // A stage the table lacks is refused on standard error before the data folder is made.
    const fs::path fresh = data_ / "never-made";
    Outcome refused = Shell("{ " + Binary() + " play --stage 99999 --data '" + fresh.string() +
                            "' >/dev/null; }");
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.Has("--stage: 99999 is not a stage id of the stage table (1001 to "))
        << refused.out;
    EXPECT_FALSE(fs::exists(fresh));
    // The help names what each option takes.
    Outcome help = Shell(Binary() + " play --help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* shown :
         {"--battles NUMBER", "--stage STAGE", "--seed NUMBER", "--data FOLDER", "--clock TIME",
          "--frames NUMBER", "--game-time SECONDS", "--video-failures SHARE", "--verbose"})
        EXPECT_TRUE(help.Has(shown)) << shown << '\n' << help.out;
    EXPECT_FALSE(help.Has("TEXT")) << help.out;
    // The seed's whole range is taken.
    for (const char* seed : {"0", "18446744073709551615"}) {
        Outcome r = Run(std::string("--frames 1 --seed ") + seed);
        EXPECT_TRUE(r.Has("end: frame limit")) << r.out;
    }
}

TEST_F(Runner, ARunCutShortOrWithAnErrorExitsOneAfterItsSummaryWithTheReason) {
    const struct {
        const char* args;
        const char* reason;
    } rows[] = {
        {"--battles 1 --frames 600",
         "failed: the frame limit (600 frames) cut the run short (0 of 1 battle asked for "
         "started)"},
        {"--battles 2 --game-time 5", "failed: the game-time limit (5 s) cut the run short"},
        // A save the game cannot read is kept aside and logged: the run plays on, but says so.
        {"--battles 0", "failed: 1 error was logged (first: ChestDataManage.json cannot be read"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.args);
        if (std::string(row.args) == "--battles 0")
            std::ofstream(data_ / "ChestDataManage.json") << "not a save";
        Outcome r = Run(row.args);
        EXPECT_EQ(r.exitCode, 1) << r.out;
        EXPECT_EQ(r.LastLine().rfind(row.reason, 0), 0u) << r.out;
        const size_t summary = r.out.find("summary: ");
        EXPECT_NE(summary, std::string::npos) << r.out;
        EXPECT_LT(summary, r.out.rfind("failed: ")) << r.out;
    }
}

// The analytics events, the scene loads and the saves are bookkeeping: the transcript leaves them
// to --verbose (the events stay in analytics.log), and --verbose adds them and nothing else.
TEST_F(Runner, TheBookkeepingLinesAreLeftToVerbose) {
    const std::string args = "--battles 0 --seed 3 --clock '2027/01/05 10:00:00'";
    const std::regex bookkeeping(R"(\[\d+:\d\d\.\d\] (?:analytics|saved|scene) [^\n]*\n)");
    const auto logLines = [&] {
        std::ifstream in(data_ / "analytics.log");
        int n = 0;
        for (std::string line; std::getline(in, line);) n += !line.empty();
        return n;
    };
    const Outcome plain = Squad(args);
    EXPECT_FALSE(std::regex_search(plain.out, bookkeeping)) << plain.out;
    EXPECT_GT(logLines(), 0);
    // The summary still counts the saves written.
    EXPECT_TRUE(std::regex_search(plain.out, std::regex(R"(; [1-9]\d* saves written\n)")))
        << plain.out;

    // The same first launch once more, verbose.
    fs::remove_all(data_);
    fs::create_directories(data_);
    const Outcome verbose = Squad(args + " --verbose");
    EXPECT_EQ(testing_support::Count(verbose.out, "] analytics {"), logLines()) << verbose.out;
    EXPECT_TRUE(verbose.Has("] saved PlayerDataManage.json")) << verbose.out;
    EXPECT_TRUE(verbose.Has("] scene UIScenes\n")) << verbose.out;
    // Less those lines, it is the plain transcript.
    EXPECT_EQ(std::regex_replace(verbose.out, bookkeeping, ""), plain.out);
}

TEST_F(Runner, AMissingDataFolderIsMadeAndTheTranscriptSaysSo) {
    const fs::path folder = data_ / "new" / "profile";
    Outcome r = Shell(Binary() + " play --battles 0 --data '" + folder.string() + "'");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_TRUE(r.Has("data folder " + folder.string() + " (created: it did not exist)")) << r.out;
    EXPECT_TRUE(fs::exists(folder / "PlayerDataManage.json")) << r.out;
    // The next launch finds it.
    r = Shell(Binary() + " play --battles 0 --frames 10 --data '" + folder.string() + "'");
    EXPECT_FALSE(r.Has("(created")) << r.out;

    const fs::path file = data_ / "a-file";
    std::ofstream(file) << "x";
    r = Shell(Binary() + " play --data '" + file.string() + "'");
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_EQ(r.LastLine(), "failed: the data folder " + file.string() + " is not a folder");
}

// Read-only for the player who runs it; root writes anyway, so as root the game runs as the
// unprivileged user "nobody", which must be able to run the build and read the shipped tables.
TEST_F(Runner, AReadOnlyDataFolderPlaysButExitsOneNamingTheSavesNotWritten) {
    fs::permissions(data_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                               fs::perms::group_exec | fs::perms::others_read |
                               fs::perms::others_exec);
    std::string prefix;
    if (::geteuid() == 0) {
        if (Shell("command -v setpriv").exitCode != 0) GTEST_SKIP() << "root without setpriv";
        prefix = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
        const std::string table =
            (fs::path(SQUAD_ASSETS_DIR) / "Resources" / "Json" / "stageData_CH_an.json").string();
        if (Shell(prefix + "test -x " + Binary() + " -a -r '" + table + "'").exitCode != 0)
            GTEST_SKIP() << "the user \"nobody\" cannot run " << Binary() << " or read " << table
                         << ": a folder above the checkout is private to its owner";
    }
    Outcome r = Run("--battles 0 --quiet", prefix);
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_TRUE(std::regex_search(r.LastLine(),
                                  std::regex(R"(^failed: \d+ saves were not written \(first: .*: )"
                                             R"(Permission denied\))")))
        << r.out;
    EXPECT_TRUE(r.Has("end: every battle was played")) << r.out;
    EXPECT_TRUE(fs::is_empty(data_));
}
