// `squad play` as a player runs it, for the end-to-end tests: the executable on a temporary data
// folder of the test's own, its transcript and exit code, and the enciphered saves it leaves
// (read and written as the game does). Each feature's end-to-end test is a file of its own on
// this fixture.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "data/rsa_encryption.h"
#include "engine/json/json.h"

namespace testing_support {

// How often `what` stands in `text`.
inline int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// A count as the transcript writes it, its noun agreeing: "1 star", "2 stars".
inline std::string Noun(long long n, const std::string& one, const std::string& many = "") {
    return std::to_string(n) + " " + (n == 1 ? one : many.empty() ? one + "s" : many);
}

// The counts of a transcript whose noun does not agree: "1 stars", "2 star". Each noun is given
// in the singular and the plural; a count is a number standing alone before it.
inline std::vector<std::string> Disagreements(const std::string& out) {
    static const struct {
        const char* one;
        const char* many;
    } kNouns[] = {{"battle", "battles"},
                  {"star", "stars"},
                  {"kill", "kills"},
                  {"survivor", "survivors"},
                  {"boss", "bosses"},
                  {"medal", "medals"},
                  {"fragment", "fragments"},
                  {"diamond", "diamonds"},
                  {"free diamond", "free diamonds"},
                  {"bomb", "bombs"},
                  {"slow-down", "slow-downs"},
                  {"time acceleration", "time accelerations"},
                  {"signal gun", "signal guns"},
                  {"chest", "chests"},
                  {"Common Chest", "Common Chests"},
                  {"Fine Chest", "Fine Chests"},
                  {"Rare Chest", "Rare Chests"},
                  {"Epic Chest", "Epic Chests"},
                  {"save written", "saves written"},
                  {"save was", "saves were"},
                  {"frame", "frames"},
                  {"error", "errors"},
                  {"fight tap", "fight taps"}};
    std::vector<std::string> wrong;
    for (const auto& noun : kNouns)
        for (const bool plural : {false, true}) {
            const std::regex count(std::string(R"((?:^|[^\w.:])[+-]?(\d+) )") +
                                   (plural ? noun.many : noun.one) + R"((?![\w-]))");
            for (std::sregex_iterator it(out.begin(), out.end(), count), end; it != end; ++it)
                if (((*it)[1] == "1") == plural) wrong.push_back(it->str());
        }
    return wrong;
}

class SquadRun : public ::testing::Test {
  protected:
    struct Outcome {
        int exitCode = -1;
        std::string out;  // standard output and error, in order
        bool Has(const std::string& text) const { return out.find(text) != std::string::npos; }
        // The last line: the reason of a run that fell short.
        std::string LastLine() const {
            std::string text = out;
            while (!text.empty() && text.back() == '\n') text.pop_back();
            const size_t at = text.rfind('\n');
            return at == std::string::npos ? text : text.substr(at + 1);
        }
    };

    void SetUp() override {
        RSAEncryption::UseShippedKey();
        data_ = std::filesystem::temp_directory_path() /
                ("squad-e2e-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(data_);
        std::filesystem::create_directories(data_);
    }
    void TearDown() override {
        if (HasFailure()) return;  // kept to look at
        std::error_code ec;
        std::filesystem::permissions(data_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(data_, ec);
    }

    // The squad executable's path, quoted for the shell.
    static std::string Binary() { return "'" + std::string(SQUAD_BINARY_DIR) + "/src/app/squad'"; }

    // Runs a shell command line; answers its exit code and everything it printed.
    static Outcome Shell(const std::string& command) {
        Outcome r;
        FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
        if (!pipe) return r;
        std::array<char, 4096> buf{};
        size_t n;
        while ((n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0) r.out.append(buf.data(), n);
        const int status = ::pclose(pipe);
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return r;
    }

    // `squad play` on the test's data folder with these arguments, as it ends.
    // Every count of its transcript agrees with its noun.
    Outcome Run(const std::string& args, const std::string& prefix = "") const {
        Outcome r = Shell(prefix + Binary() + " play --data '" + data_.string() + "' " + args);
        EXPECT_EQ(Disagreements(r.out), std::vector<std::string>{}) << r.out;
        return r;
    }

    // `squad play` that must play all that was asked: exit 0, no error, every battle played.
    Outcome Squad(const std::string& args) const {
        Outcome r = Run(args);
        EXPECT_EQ(r.exitCode, 0) << r.out;
        EXPECT_FALSE(r.Has(" error: ")) << r.out;
        EXPECT_TRUE(r.Has("end: every battle was played")) << r.out;
        return r;
    }

    engine::json::Json Save(const std::string& name) const {
        std::ifstream in(data_ / name, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return engine::json::Parse(RSAEncryption::Decipher(ss.str()));
    }
    void WriteSave(const std::string& name, const engine::json::Json& json) const {
        std::ofstream(data_ / name, std::ios::binary) << RSAEncryption::Encrypt(json.dump());
    }
    // A profile past the guide at that newest stage.
    void ProfileAt(int newest, int level = 1) const {
        WriteSave("PlayerDataManage.json", engine::json::Json{{"Level", level},
                                                              {"stage_id", newest},
                                                              {"stage_level", newest - 1001},
                                                              {"guideSetp", 2}});
    }
    // Every gift pack taken, and no new limited-time cycle until 2099: the gift errand finds
    // nothing to take, for the tests of other pages that count what chests a run holds.
    void GiftsTaken() const {
        using engine::json::Json;
        Json first = Json::array(), limited = Json::array();
        for (int id = 1; id <= 5; ++id) {
            Json pack{{"_id", id},
                      {"_is_show", false},
                      {"StartTime", "2000/01/01 00:00:00"},
                      {"DisapperTime", "2000/01/03 00:00:00"},
                      {"_gift_type", id <= 2 ? 1 : 2},
                      {"is_showed", true}};
            if (id > 2) pack["RefreshTime"] = "2099/01/01 00:00:00";
            (id <= 2 ? first : limited).push_back(pack);
        }
        WriteSave("GigtPakage.json", Json{{"ShowGiftList", first},
                                          {"ExpessGiftList", limited},
                                          {"_get_gift_list", Json::array({1, 2, 3, 4, 5})}});
    }
    // Stars saved per stage id.
    std::map<int, int> Stars() const {
        std::map<int, int> out;
        for (const engine::json::Json& s : Save("StageDataManage.json"))
            out[s.at("stage_id")] = s.at("star_number");
        return out;
    }

    std::filesystem::path data_;
};

}  // namespace testing_support
