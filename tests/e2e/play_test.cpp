// `squad play` as a player runs it: the executable in a temporary data folder, its transcript
// and the save files it leaves. Every run must end by itself, exit 0 and log no error.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "data/rsa_encryption.h"
#include "engine/json/json.h"

namespace fs = std::filesystem;
using engine::json::Json;

namespace {

struct Outcome {
    int exitCode = -1;
    std::string out;
    bool Has(const std::string& text) const { return out.find(text) != std::string::npos; }
};

class Play : public ::testing::Test {
  protected:
    void SetUp() override {
        RSAEncryption::UseShippedKey();
        data_ = fs::temp_directory_path() /
                ("squad-e2e-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(data_);
        fs::create_directories(data_);
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(data_);
    }

    // A run of `squad play` with that environment in front of the command.
    Outcome Run(const std::string& args, const std::string& env = "") {
        const std::string cmd = env + " " + std::string(SQUAD_BINARY_DIR) +
                                "/src/app/squad play --data '" + data_.string() + "' " + args +
                                " 2>&1";
        Outcome r;
        FILE* pipe = ::popen(cmd.c_str(), "r");
        if (!pipe) return r;
        std::array<char, 4096> buf{};
        size_t n;
        while ((n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0) r.out.append(buf.data(), n);
        int status = ::pclose(pipe);
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return r;
    }
    // A run that must play everything asked for, cleanly.
    Outcome Squad(const std::string& args) {
        Outcome r = Run(args);
        EXPECT_EQ(r.exitCode, 0) << r.out;
        EXPECT_FALSE(r.Has(" error: ")) << r.out;
        EXPECT_TRUE(r.Has("end: every battle was played")) << r.out;
        return r;
    }

    // Every file of the data folder by name, with its bytes.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> out;
        for (const auto& e : fs::directory_iterator(data_)) {
            std::ifstream in(e.path(), std::ios::binary);
            std::stringstream ss;
            ss << in.rdbuf();
            out[e.path().filename().string()] = ss.str();
        }
        return out;
    }
    Json Save(const std::string& name) const {
        std::ifstream in(data_ / name, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return engine::json::Parse(RSAEncryption::Decipher(ss.str()));
    }
    void WriteSave(const std::string& name, const Json& json) const {
        std::ofstream(data_ / name, std::ios::binary) << RSAEncryption::Encrypt(json.dump());
    }
    // Stars saved per stage id.
    std::map<int, int> Stars() const {
        std::map<int, int> out;
        for (const Json& s : Save("StageDataManage.json"))
            out[s.at("stage_id")] = s.at("star_number");
        return out;
    }

    fs::path data_;
};

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

}  // namespace

TEST_F(Play, FirstLaunchIsLedThroughTheGuidedBattleBackToTheLobby) {
    Outcome r = Squad("--battles 0");
    EXPECT_TRUE(r.Has("battle on stage 1001 (the guided first battle)")) << r.out;
    EXPECT_GE(Count(r.out, "tap the guide's dialogue"), 5) << r.out;
    EXPECT_TRUE(r.Has("victory on stage 1001")) << r.out;
    EXPECT_TRUE(r.Has("\"StarLevel\"")) << r.out;
    // Back in the lobby the guide's closing line was shown and its end saved.
    const std::string lobby = r.out.substr(r.out.rfind("scene UIScenes"));
    EXPECT_NE(lobby.find("tap the guide's dialogue"), std::string::npos) << lobby;
    EXPECT_EQ(Save("PlayerDataManage.json").at("guideSetp"), 2);
    EXPECT_EQ(Save("PlayerDataManage.json").at("stage_id"), 1002);
    EXPECT_GE(Stars()[1001], 1);
}

TEST_F(Play, ThreeWinsInARowUnlockTheNextStagesWithTheirStarsAndChests) {
    Outcome r = Squad("--battles 2");
    for (int stage : {1001, 1002, 1003})
        EXPECT_TRUE(r.Has("victory on stage " + std::to_string(stage))) << r.out;
    EXPECT_EQ(Count(r.out, "tap the better reward"), 3) << r.out;
    EXPECT_EQ(Save("PlayerDataManage.json").at("stage_id"), 1004);
    const auto stars = Stars();
    for (int stage : {1001, 1002, 1003}) {
        EXPECT_GE(stars.count(stage) ? stars.at(stage) : 0, 1) << stage;
        EXPECT_LE(stars.count(stage) ? stars.at(stage) : 0, 3) << stage;
    }
    // Each earned star brought a chest (the better reward upgrades them).
    int starTotal = 0;
    for (const auto& [id, n] : stars) starTotal += n;
    const Json chests = Save("ChestDataManage.json");
    ASSERT_TRUE(chests.is_array()) << chests.dump();
    EXPECT_FALSE(chests.empty()) << chests.dump();
    EXPECT_LE(static_cast<int>(chests.size()), starTotal) << chests.dump();
    EXPECT_TRUE(r.Has("summary: 3 battles, 3 won, 0 lost")) << r.out;
}

TEST_F(Play, ASquadLeftWithoutInputOnAFarStageLosesAndTheDefeatIsCredited) {
    WriteSave("PlayerDataManage.json",
              Json{{"Level", 1}, {"stage_id", 1030}, {"stage_level", 29}, {"guideSetp", 2}});
    Outcome r = Squad("--battles 1 --hands-off");
    std::smatch m;
    ASSERT_TRUE(
        std::regex_search(r.out, m, std::regex(R"(defeat on stage 1030: 0 stars, (\d+) kills)")))
        << r.out;
    EXPECT_TRUE(r.Has("summary: 1 battles, 0 won, 1 lost")) << r.out;
    EXPECT_EQ(Save("PlayerDataManage.json").at("stage_id"), 1030);
    EXPECT_EQ(Stars()[1030], 0);
    EXPECT_EQ(Count(r.out, "screen result screen"), 1) << r.out;
}

TEST_F(Play, ARelaunchTheNextDayRunsTheDailyReset) {
    Outcome first = Squad("--battles 0 --clock '2027/01/05 10:00:00'");
    const Json before = Save("PlayerDataManage.json");
    Outcome same = Squad("--battles 0 --clock '2027/01/05 18:00:00'");
    EXPECT_EQ(Save("PlayerDataManage.json").at("_sign_day_number"), before.at("_sign_day_number"));
    Outcome next = Squad("--battles 0 --clock '2027/01/06 09:00:00'");
    const Json after = Save("PlayerDataManage.json");
    EXPECT_EQ(after.at("signInDay").get<int>(), before.at("signInDay").get<int>() + 1);
    EXPECT_EQ(after.at("_sign_day_number").get<int>(),
              before.at("_sign_day_number").get<int>() + 1);
    EXPECT_EQ(after.at("guideSetp"), 2);
    // The new day's tasks were drawn and saved at the launch.
    EXPECT_TRUE(next.Has("TaskDataManage.json")) << next.out;
}

TEST_F(Play, AStageAskedForIsChosenOnTheMapWhenItIsOpen) {
    const struct {
        int asked;
        const char* expect;
    } rows[] = {
        {1001, "battle on stage 1001"},  // below the fight button: the map is dragged first
        {1003, "battle on stage 1003"},
        {1010, "stage 1010 is not open on the map; playing stage 1004"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.asked);
        WriteSave("PlayerDataManage.json",
                  Json{{"Level", 3}, {"stage_id", 1004}, {"stage_level", 3}, {"guideSetp", 2}});
        Outcome r = Squad("--battles 1 --stage " + std::to_string(row.asked));
        EXPECT_TRUE(r.Has(row.expect)) << r.out;
        EXPECT_EQ(Count(r.out, "battle on stage"), 1) << r.out;
    }
}

TEST_F(Play, SavesWrittenWithAnotherKeyStopTheGameAndStayAsTheyAre) {
    Squad("--battles 0");
    auto before = Files();
    before.erase("analytics.log");  // the publisher's log, not a save
    Outcome r = Run("--battles 1", "SQUAD_SAVE_KEY=abcdefghijklmnopqrstuvwxyz012345");
    EXPECT_EQ(r.exitCode, 2) << r.out;
    EXPECT_TRUE(r.Has("were written with another key")) << r.out;
    EXPECT_TRUE(r.Has("the setting SQUAD_SAVE_KEY")) << r.out;
    EXPECT_FALSE(r.Has("abcdefghijklmnopqrstuvwxyz012345")) << r.out;
    EXPECT_FALSE(r.Has("battle on stage")) << r.out;
    auto after = Files();
    after.erase("analytics.log");
    EXPECT_EQ(after, before);
    // Under the key they were written with, the profile goes on.
    Squad("--battles 0");
    EXPECT_EQ(Save("PlayerDataManage.json").at("guideSetp"), 2);
}

TEST_F(Play, StoredValuesTheTablesCannotAnswerAreMendedAndTheBattleIsPlayed) {
    Squad("--battles 0");
    // A rifleman far past the role table, a stage the table lacks, and a task, an event and a
    // letter of ids no table has, each due to complete in the next battle.
    Json roles = Save("RolesDataManage.json");
    roles["RIFLEMAN"]["level"] = 50;
    roles["RIFLEMAN"]["is_advanced"] = 9;
    WriteSave("RolesDataManage.json", roles);
    Json profile = Save("PlayerDataManage.json");
    profile["stage_id"] = 1041;
    profile["stage_level"] = 40;
    WriteSave("PlayerDataManage.json", profile);
    Json tasks = Save("TaskDataManage.json");
    tasks.push_back({{"id", 99999}, {"type", 1}, {"need_number", 1}});
    WriteSave("TaskDataManage.json", tasks);
    Json events = Save("EventDataManage.json");
    events.push_back({{"id", 99998}, {"type", 1}, {"trigger_type", 2}, {"need_number", 1},
                      {"completed_number", 1}});
    WriteSave("EventDataManage.json", events);
    WriteSave("MailDataManage.json", Json::array({{{"_once_id", 7}, {"_id", 99997}}}));

    Outcome r = Run("--battles 1");
    EXPECT_TRUE(r.Has("end: every battle was played")) << r.out;
    EXPECT_TRUE(r.Has("screen result screen")) << r.out;
    EXPECT_TRUE(r.Has("stage 1041 is not in the stage table; the newest open stage 1030")) << r.out;
    EXPECT_TRUE(r.Has("role RIFLEMAN at level 50 with 9 advances has no row")) << r.out;
    for (const char* dropped : {"task 99999", "event 99998", "mail 99997"})
        EXPECT_TRUE(r.Has(std::string(dropped) + " is not in its table; dropped")) << r.out;
    EXPECT_EQ(Save("RolesDataManage.json")["RIFLEMAN"]["level"], 50);
    EXPECT_EQ(Save("RolesDataManage.json")["RIFLEMAN"]["is_advanced"], 1);
    EXPECT_EQ(Save("PlayerDataManage.json").at("stage_id"), 1030);
    for (const Json& t : Save("TaskDataManage.json")) EXPECT_NE(t.at("id"), 99999);
    for (const Json& e : Save("EventDataManage.json")) EXPECT_NE(e.at("id"), 99998);
}
