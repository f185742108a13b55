// `squad play` on saves it cannot take as they stand: saves of another key stop the game and
// stay as they are; stored values the tables cannot answer are mended and the battle is played.
#include <functional>
#include <limits>
#include <map>

#include "support/squad_run.h"

using engine::json::Json;

namespace {

// Both extremes fit the stored int, so only a field's own range rule can turn them down. The
// expected texts below spell them out as -2147483648 and 2147483647, which ties the rows to a
// 32-bit int.
constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

// Adds to the shared run fixture a snapshot of the data folder, so that a test can compare the
// saves before and after a run.
class Saves : public testing_support::SquadRun {
  protected:
    // Every file of the data folder by name, with its bytes, but the publisher's log.
    std::map<std::string, std::string> Files() const {
        // A map sorts by name, so two snapshots compare equal whatever order the directory
        // iterator returns the files in.
        std::map<std::string, std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(data_)) {
            // A change in the log must not count as a change in the saves when two snapshots are
            // compared.
            if (e.path().filename() == "analytics.log") continue;
            // Binary mode keeps line ends as they are on disk; the comparison is meant to be byte
            // for byte.
            std::ifstream in(e.path(), std::ios::binary);
            std::stringstream ss;
            ss << in.rdbuf();
            // An empty file still gets an entry, with an empty string, so a file added, removed or
            // emptied shows up as a difference.
            out[e.path().filename().string()] = ss.str();
        }
        return out;
    }
};

}  // namespace

TEST_F(Saves, SavesWrittenWithAnotherKeyStopTheGameAndStayAsTheyAre) {
    // A run of zero battles is enough to have the saves written, here without the setting that the
    // next run is given.
    Squad("--battles 0");
    const auto before = Files();
    // The key is given to this run alone; the run at the end of the test goes without it again.
    Outcome r = Run("--battles 1", "SQUAD_SAVE_KEY=abcdefghijklmnopqrstuvwxyz012345 ");
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_TRUE(r.Has("were written with another key")) << r.out;
    EXPECT_TRUE(r.Has("the setting SQUAD_SAVE_KEY")) << r.out;
    // The quit message has to be in the last line, so nothing may be printed after it.
    EXPECT_TRUE(r.LastLine().find("the game quit") != std::string::npos) << r.out;
    // The message may name the setting but must not print the key's value.
    EXPECT_FALSE(r.Has("abcdefghijklmnopqrstuvwxyz012345")) << r.out;
    EXPECT_FALSE(r.Has("battle on stage")) << r.out;
    // Compares names and bytes together: a save rewritten, removed or put aside under another name
    // would fail here.
    EXPECT_EQ(Files(), before);
    // Under the key they were written with, the profile goes on.
    Squad("--battles 0");
    EXPECT_EQ(Save("PlayerDataManage.json").at("guideSetp"), 2);
}

TEST_F(Saves, StoredValuesTheTablesCannotAnswerAreMendedAndTheBattleIsPlayed) {
    // Writes the saves that the rows below then spoil, so entries such as j[0] exist to be edited.
    Squad("--battles 0");
    // The achievement of stage victories, claimed once already: its level's id the table lacks.
    Json achievements = Save("AchievementDataManage.json");
    // Points into the achievements array, which must not grow or be reassigned while the pointer
    // is in use.
    Json* wins = nullptr;
    for (Json& a : achievements)
        if (a.at("Type") == 7) wins = &a;
    // An assertion, not an expectation, because the next line dereferences the pointer.
    ASSERT_NE(wins, nullptr);
    // Taken before the id is spoiled. Type and Level stay as stored, so they lead back to this
    // same id, which the expected log line and the claim at the end both use.
    const int winsId = wins->at("ID"), winsLevel = wins->at("Level");
    // One stored value each that the tables or the rules rule out, and the start of the one
    // line that says what it was mended to.
    const struct Stored {
        const char* file;
        // Edits the parsed save in place. It may be handed a null value when the run wrote no such
        // file.
        std::function<void(Json&)> bad;
        // Only the start of the message, without the file name. A text may stop early where the
        // rest is not fixed here, as the date rows do after `set to "`.
        std::string logged;
    } rows[] = {
        // Ids the tables lack.
        {"AchievementDataManage.json",
         [&](Json& j) {
             // Besides the wrong id, the entry is made complete with Number equal to NeedNumber,
             // so that once mended it can be claimed during the run.
             for (Json& a : j)
                 if (a.at("Type") == 7)
                     a.update(
                         {{"ID", 99999}, {"Is_Complete", true}, {"Number", a.at("NeedNumber")}});
         },
         "achievement ID 99999 is not in its table (the id of its kind's level " +
             std::to_string(winsLevel) + "); set to " + std::to_string(winsId)},
        {"AchievementDataManage.json",
         [](Json& j) {
             // Unlike the entry above, this one is expected to be dropped, not mended: no row is
             // found through its kind and level either.
             j.push_back({{"ID", 99998}, {"Type", 77}, {"Level", 1}});
         },
         "achievement 99998 is not in its table; dropped"},
        {"ChestDataManage.json",
         [](Json& j) {
             j.push_back({{"once_id", 5}, {"_chest_id", 9999}});
         },
         "chest 9999 is not in its table; dropped"},
        {"ChestDataManage.json",
         [](Json& j) {
             j.push_back({{"once_id", 6}, {"_chest_id", -1}});
         },
         "chest -1 is not in its table; dropped"},
        {"StageDataManage.json",
         [](Json& j) {
             // The star number is within 0 to 3, so the id alone is at fault and one line is
             // logged.
             j.push_back({{"stage_id", 9999}, {"star_number", 1}});
         },
         "stage 9999 is not in its table; dropped"},
        {"GigtPakage.json", [](Json& j) { j["_get_gift_list"].push_back(77); },
         "done pack 77 is not in its table; dropped"},
        {"ChallengeStageManage.json", [](Json& j) { j["_difficulty"] = 99; },
         "difficulty 99 level 1 is not in the challenge table; set to difficulty "},
        {"RouletteDataSave.json", [](Json& j) { j["turntabledata"][0]["ID"] = 9; },
         "the wheel holds slot 0: row 9 is not in the roulette table; it is drawn anew"},
        {"RouletteDataSave.json",
         [](Json& j) {
             // The two fields are set together: with _last_type 5 the expected message reads
             // _last_value as a chest id.
             j.update({{"_last_type", 5}, {"_last_value", 9999}});
         },
         "the pending prize's chest 9999 is not in the chest table; it is dropped"},
        {"TaskDataManage.json",
         [](Json& j) {
             j.push_back({{"id", 99999}, {"type", 1}, {"need_number", 1}});
         },
         "task 99999 is not in its table; dropped"},
        {"TaskDataManage.json", [](Json& j) { j[0]["need_number"] = 1; },
         "task 101 need_number 1 is not the task table's target; set to 150"},
        {"EventDataManage.json",
         [](Json& j) {
             j.push_back({{"id", 99998}, {"type", 1}, {"trigger_type", 2}});
         },
         "event 99998 is not in its table; dropped"},
        {"MailDataManage.json",
         [](Json& j) {
             j.push_back({{"_once_id", 7}, {"_id", 99997}});
         },
         "mail 99997 is not in its table; dropped"},
        {"SevenDaySigned.json", [](Json& j) { j["_sevendayRewardList"][0]["type"] = 42; },
         "day 1's reward (level 1, type 42) is not one its day can draw; drawn again"},
        // Numbers in range for their type, not for their rule.
        {"PlayerDataManage.json", [](Json& j) { j["_accelerate_number"] = kMin; },
         "_accelerate_number -2147483648 is below 0; set to 0"},
        {"PlayerDataManage.json", [](Json& j) { j["Level"] = -5; },
         "Level -5 is below 0; set to 0"},
        {"PlayerDataManage.json", [](Json& j) { j["Merit"] = -7; },
         "Merit -7 is below 0; set to 0"},
        {"PlayerDataManage.json", [](Json& j) { j["stage_level"] = -2; },
         "stage_level -2 is below 0 (the position of stage 1002); set to 1"},
        {"PlayerDataManage.json",
         [](Json& j) {
             j["_propdata"].push_back({{"_type", 9}, {"_number", 1}});
         },
         "prop of type 9 is no prop type; dropped"},
        {"StageDataManage.json", [](Json& j) { j[0]["star_number"] = -3; },
         "stage 1001 star_number -3 is outside 0 to 3; set to 0"},
        {"RolesDataManage.json",
         [](Json& j) {
             // Level 50 is kept and only the advances come down, from 9 to 1. The last two checks
             // of the test read both back.
             j["RIFLEMAN"].update({{"level", 50}, {"is_advanced", 9}});
         },
         "role RIFLEMAN at level 50 with 9 advances has no row in the role table; set to level "
         "50 with 1 advances"},
        {"RolesDataManage.json", [](Json& j) { j["MEDIC"]["MaxLevel"] = 10; },
         "role MEDIC MaxLevel 10 is not the top level of every stage; set to 50"},
        {"RolesDataManage.json", [](Json& j) { j["SGMAN"]["piece_number"] = -4; },
         "role SGMAN piece_number -4 is below 0; set to 0"},
        {"ShopDataManage.json", [](Json& j) { j["_shop_diamond"] = kMin; },
         "_shop_diamond -2147483648 is outside 1 to 6; set to 1"},
        {"ShopDataManage.json", [](Json& j) { j["_all_receive_number"] = kMax; },
         "_all_receive_number 2147483647 is outside 1 to "},
        {"RouletteDataSave.json", [](Json& j) { j["_free_numer"] = kMax; },
         "_free_numer 2147483647 is outside 0 to 3; set to 3"},
        {"ChallengeStageManage.json", [](Json& j) { j["_play_time"] = 9; },
         "_play_time 9 is outside 0 to 5; set to 5"},
        {"SevenDaySigned.json", [](Json& j) { j["_signedList"]["12"] = true; },
         "day 12 is no day of a cycle (1 to 8); dropped"},
        {"EventDataManage.json", [](Json& j) { j[0]["quantity_completed"] = 4; },
         "event 1 quantity_completed 4 is outside 0 to 1; set to 1"},
        {"MailDataManage.json",
         [](Json& j) {
             // Not the same case as letter 7 above, which goes for its unknown id: this one goes
             // because it is stored as is_receive. The differing _once_id values keep the two
             // apart.
             j.push_back({{"_once_id", 8}, {"_id", 2001}, {"is_receive", true}});
         },
         "letter 8 was being granted; dropped"},
        {"SpecialStageDataManage.json",
         [](Json& j) {
             // Assigns the whole save instead of editing it, so it would wipe out the edit of an
             // earlier row for the same file. No other row uses this file.
             j = {{"is_special_stage", true}, {"special_type", 7}};
         },
         "special_type 7 is no special-stage kind; the open stage is closed; set to 0"},
        // Dates that do not read back.
        {"GigtPakage.json", [](Json& j) { j["ExpessGiftList"][0]["RefreshTime"] = "garbage"; },
         "ExpessGiftList[0] RefreshTime \"garbage\" is not a date; set to \""},
        {"GigtPakage.json", [](Json& j) { j["ExpessGiftList"][1]["StartTime"] = 12345; },
         "ExpessGiftList[1] StartTime \"12345\" is not a date; set to \""},
        {"ShopDataManage.json", [](Json& j) { j["_shop_time"] = "garbage"; },
         "_shop_time \"garbage\" is not a date; set to \""},
        {"RouletteDataSave.json", [](Json& j) { j["_next_time"] = 7; },
         "_next_time \"7\" is not a date; set to \""},
        {"ChallengeStageManage.json", [](Json& j) { j["_open_time"] = "garbage"; },
         "_open_time \"garbage\" is not a date; set to \""},
        {"SevenDaySigned.json", [](Json& j) { j["_startDay"] = "garbage"; },
         "_startDay \"garbage\" is not a date; set to \""},
    };
    // One parsed copy per file, shared by its rows, so that their edits add up:
    // RolesDataManage.json collects three, one for each of three roles.
    std::map<std::string, Json> saves;
    for (const Stored& row : rows) {
        // Inserts a null value the first time a file is named; fresh then tells that it still has
        // to be loaded.
        auto [at, fresh] = saves.try_emplace(row.file);
        // A run without battles need not have written each of these files. A missing one starts as
        // null, which the first push_back turns into a list.
        if (fresh) at->second = std::filesystem::exists(data_ / row.file) ? Save(row.file) : Json{};
        // Edits run in table order. Rows that add entries append them, so index 0 still names the
        // entry the first run wrote.
        row.bad(at->second);
    }
    // Written once all rows are applied; writing each row from a freshly read save before this
    // point would lose the earlier edits.
    for (const auto& [file, json] : saves) WriteSave(file, json);

    Outcome r = Run("--battles 1");
    // The exit code is 1 in this run even though the battle is played, so the closing line is what
    // tells it from a run that stopped early.
    EXPECT_TRUE(r.Has("end: every battle was played")) << r.out;
    EXPECT_TRUE(r.Has("screen result screen")) << r.out;
    // Each value logged once, and nothing else: no tap threw, no lookup failed.
    std::istringstream lines(r.out);
    int errors = 0;
    for (std::string line; std::getline(lines, line);) {
        const size_t at = line.find(" error: ");
        if (at == std::string::npos) continue;
        ++errors;
        // The separator " error: " is 8 characters long, so the text starts right after it, with
        // the file name.
        const std::string text = line.substr(at + 8);
        // Exactly one row must match. No match means an unexpected error, and two matches mean the
        // expected texts overlap, so no text may be the beginning of another one for the same
        // file.
        EXPECT_EQ(std::count_if(std::begin(rows), std::end(rows),
                                [&](const Stored& row) {
                                    // rfind from position 0 is a starts-with test, here for
                                    // example on "ChestDataManage.json: chest -1 is not in its
                                    // table; dropped".
                                    return text.rfind(row.file + std::string(": ") + row.logged,
                                                      0) == 0;
                                }),
                  1)
            << text;
    }
    // Complements the match per line: a stored value that passes without a message leaves the
    // count below the number of rows.
    EXPECT_EQ(errors, static_cast<int>(std::size(rows))) << r.out;
    EXPECT_EQ(r.exitCode, 1) << r.out;
    // The mended achievement is claimed; mended dates grant nothing early.
    EXPECT_TRUE(r.Has("claimed achievement " + std::to_string(winsId))) << r.out;
    for (const char* pack : {"took gift pack 3", "took gift pack 4", "took gift pack 5"})
        EXPECT_FALSE(r.Has(pack)) << r.out;
    // Day 1, signed today, is not signed again in a new cycle.
    EXPECT_FALSE(r.Has("signed in day")) << r.out;
    // Reads the save back, since a dropped chest has to be gone from the file as well as reported
    // in the log.
    for (const Json& c : Save("ChestDataManage.json")) {
        EXPECT_NE(c.at("_chest_id"), 9999);
        EXPECT_NE(c.at("_chest_id"), -1);
    }
    // The stored -2 was mended to 1, the position of stage 1002, and the victory then moved it on
    // to 2.
    EXPECT_EQ(Save("PlayerDataManage.json").at("stage_level"), 2);  // won 1002: 1003 is next
    EXPECT_EQ(Save("RolesDataManage.json")["RIFLEMAN"]["level"], 50);
    EXPECT_EQ(Save("RolesDataManage.json")["RIFLEMAN"]["is_advanced"], 1);
}
