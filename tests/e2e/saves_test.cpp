// `squad play` on saves it cannot take as they stand: saves of another key stop the game and
// stay as they are; stored values the tables cannot answer are mended and the battle is played.
#include <map>

#include "support/squad_run.h"

using engine::json::Json;

namespace {

class Saves : public testing_support::SquadRun {
  protected:
    // Every file of the data folder by name, with its bytes, but the publisher's log.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(data_)) {
            if (e.path().filename() == "analytics.log") continue;
            std::ifstream in(e.path(), std::ios::binary);
            std::stringstream ss;
            ss << in.rdbuf();
            out[e.path().filename().string()] = ss.str();
        }
        return out;
    }
};

}  // namespace

TEST_F(Saves, SavesWrittenWithAnotherKeyStopTheGameAndStayAsTheyAre) {
    Squad("--battles 0");
    const auto before = Files();
    Outcome r = Run("--battles 1", "SQUAD_SAVE_KEY=abcdefghijklmnopqrstuvwxyz012345 ");
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_TRUE(r.Has("were written with another key")) << r.out;
    EXPECT_TRUE(r.Has("the setting SQUAD_SAVE_KEY")) << r.out;
    EXPECT_TRUE(r.LastLine().find("the game quit") != std::string::npos) << r.out;
    EXPECT_FALSE(r.Has("abcdefghijklmnopqrstuvwxyz012345")) << r.out;
    EXPECT_FALSE(r.Has("battle on stage")) << r.out;
    EXPECT_EQ(Files(), before);
    // Under the key they were written with, the profile goes on.
    Squad("--battles 0");
    EXPECT_EQ(Save("PlayerDataManage.json").at("guideSetp"), 2);
}

TEST_F(Saves, StoredValuesTheTablesCannotAnswerAreMendedAndTheBattleIsPlayed) {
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
    events.push_back({{"id", 99998},
                      {"type", 1},
                      {"trigger_type", 2},
                      {"need_number", 1},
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
