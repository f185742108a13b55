// The saves of one frame as one commit: what a frame saves reads back at once and lands at its
// end, all of it or none; a journal cut short is finished or dropped at the next start.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "data/player_data_manage.h"
#include "data/rsa_encryption.h"
#include "data/write_read_d_json_data.h"
#include "support/data_world.h"

namespace {

using testing_support::DataWorld;
using testing_support::ReadFile;
using testing_support::WriteFile;
namespace fs = std::filesystem;
using Change = WriteReadDJsonData::DiskChange;

WriteReadDJsonData& Service() {
    return *WriteReadDJsonData::_instance;
}

// The plain text of a file on the disk as it stands, without committing anything.
std::string OnDisk(const DataWorld& w, const std::string& name) {
    return RSAEncryption::Decipher(ReadFile(w.SavePath(name)));
}

// The names of the folder's files.
std::set<std::string> Files(const DataWorld& w) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(w.data)) names.insert(e.path().filename().string());
    return names;
}

// Sets the disk hook for a test and clears it after.
struct HookScope {
    explicit HookScope(WriteReadDJsonData::DiskChangeHook hook) {
        WriteReadDJsonData::SetDiskChangeHook(std::move(hook));
    }
    ~HookScope() { WriteReadDJsonData::SetDiskChangeHook(nullptr); }
};

TEST(SaveCommit, AFrameSavesReadBackAtOnceAndLandTogetherAtItsEnd) {
    DataWorld w;
    w.Launch();
    w.WriteSave("A.json", R"({"v":0})");
    engine::Debug::ClearLog();
    ASSERT_TRUE(Service().ForceSaveJson(R"({"v":1})", "A.json"));
    ASSERT_TRUE(Service().ForceSaveJson(R"({"w":1})", "B.json"));
    // The second save of a file in the frame is the one that counts.
    ASSERT_TRUE(Service().ForceSaveJson(R"({"v":2})", "A.json"));
    EXPECT_EQ(Service().LoadJsonFromFile("A.json").value(), R"({"v":2})");
    EXPECT_EQ(Service().LoadJsonFromFile("B.json").value(), R"({"w":1})");
    // Nothing is on the disk before the frame ends.
    EXPECT_EQ(OnDisk(w, "A.json"), R"({"v":0})");
    EXPECT_FALSE(fs::exists(w.SavePath("B.json")));
    EXPECT_TRUE(Service().HasPendingSaves());
    w.Step();
    EXPECT_FALSE(Service().HasPendingSaves());
    EXPECT_EQ(OnDisk(w, "A.json"), R"({"v":2})");
    EXPECT_EQ(OnDisk(w, "B.json"), R"({"w":1})");
    // Each file of the commit is written once and logged once; nothing of the journal stays.
    EXPECT_EQ(DataWorld::CountLog("保存文件成功:" + w.SavePath("A.json").string()), 1);
    EXPECT_EQ(DataWorld::CountLog("保存文件成功:" + w.SavePath("B.json").string()), 1);
    for (const std::string& name : Files(w))
        EXPECT_EQ(name.find(".new"), std::string::npos) << name;
    EXPECT_FALSE(fs::exists(w.SavePath(WriteReadDJsonData::kJournalName)));
    EXPECT_EQ(DataWorld::AllErrors(), "");

    // A manager's change is saved when the frame ends, and what the service goes with lands.
    PlayerDataManage::_instance->ChangeGoldNumber(25, false);
    EXPECT_EQ(
        engine::json::Parse(Service().LoadJsonFromFile("PlayerDataManage.json").value()).at("Gold"),
        25);
    w.Quit();
    EXPECT_EQ(w.SaveJson("PlayerDataManage.json")["Gold"], 25);
}

// Notes, as a new scene wakes, whether a save is on the disk.
struct SceneProbe : engine::Behaviour {
    static inline bool found = false;
    void Awake() override {
        found = fs::exists(WriteReadDJsonData::PathOf("Before.json")) &&
                !WriteReadDJsonData::_instance->HasPendingSaves();
    }
};

TEST(SaveCommit, WhatWasSavedLandsBeforeTheNextSceneIsBuilt) {
    DataWorld w;
    w.Launch();
    engine::SceneManager::RegisterScene(
        "CommitProbe", [] { engine::GameObject::Create("probe")->AddComponent<SceneProbe>(); });
    // A tap outside the frame saves and asks for the scene; the scene loads as the next
    // frame begins, with the save on the disk.
    Service().ForceSaveJson("{}", "Before.json");
    engine::SceneManager::LoadScene("CommitProbe");
    SceneProbe::found = false;
    w.Step();
    EXPECT_TRUE(SceneProbe::found);
}

// A commit of two files stopped before each change it makes: a relaunch finds both files
// as they were or both as they were saved, whichever change was the last made.
TEST(SaveCommit, ACommitStoppedBeforeAnyOfItsChangesLandsWholeOrNotAtAllAtTheNextStart) {
    // The changes of one commit of two files: two new files, the journal's temporary file and
    // its rename, two renames, the journal's removal.
    constexpr int kChanges = 7;
    int landed = 0, kept = 0;
    for (int allowed = 0; allowed <= kChanges; ++allowed) {
        SCOPED_TRACE("changes made: " + std::to_string(allowed));
        DataWorld w;
        w.WriteSave("A.json", R"({"a":0})");
        w.WriteSave("B.json", R"({"b":0})");
        w.Launch();
        int changes = 0;
        std::vector<Change> kinds;
        {
            HookScope hook([&](Change kind, const std::string&) {
                kinds.push_back(kind);
                return ++changes <= allowed;
            });
            Service().ForceSaveJson(R"({"a":1})", "A.json");
            Service().ForceSaveJson(R"({"b":1})", "B.json");
            EXPECT_EQ(Service().CommitSaves(), allowed == kChanges);
            // The process is dead: the world goes without another change.
            w.Quit();
        }
        ASSERT_GE(changes, std::min(allowed + 1, kChanges));
        if (allowed == kChanges) {
            EXPECT_EQ(kinds, (std::vector<Change>{Change::Write, Change::Write, Change::Write,
                                                  Change::Rename, Change::Rename, Change::Rename,
                                                  Change::Remove}));
        }
        w.Launch();
        const std::string a = OnDisk(w, "A.json"), b = OnDisk(w, "B.json");
        EXPECT_TRUE((a == R"({"a":0})" && b == R"({"b":0})") ||
                    (a == R"({"a":1})" && b == R"({"b":1})"))
            << a << " " << b;
        (a == R"({"a":1})" ? landed : kept)++;
        EXPECT_FALSE(fs::exists(w.SavePath(WriteReadDJsonData::kJournalName)));
        for (const std::string& name : Files(w)) {
            EXPECT_EQ(name.find(".new"), std::string::npos) << name;
            EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
        }
        EXPECT_EQ(DataWorld::AllErrors(), "");
    }
    // Stopped before the journal's rename the commit is lost; from that rename on it holds.
    EXPECT_EQ(kept, 4);
    EXPECT_EQ(landed, 4);
}

TEST(SaveCommit, AFailedCommitIsLoggedForEachFileAndLeavesEveryOldFile) {
    DataWorld w;
    w.WriteSave("A.json", R"({"a":0})");
    w.Launch();
    w.Step();
    engine::Debug::ClearLog();
    {
        // The second new file cannot be written.
        int writes = 0;
        HookScope hook([&](Change kind, const std::string&) {
            return kind != Change::Write || ++writes != 2;
        });
        Service().ForceSaveJson(R"({"a":1})", "A.json");
        Service().ForceSaveJson(R"({"b":1})", "B.json");
        w.Step();
    }
    EXPECT_EQ(engine::Debug::Errors().size(), 2u) << DataWorld::AllErrors();
    EXPECT_EQ(DataWorld::CountLog("保存文件失败:" + w.SavePath("A.json").string()), 1);
    EXPECT_EQ(DataWorld::CountLog("保存文件失败:" + w.SavePath("B.json").string()), 1);
    EXPECT_EQ(DataWorld::CountLog("保存文件成功"), 0);
    EXPECT_EQ(OnDisk(w, "A.json"), R"({"a":0})");
    EXPECT_EQ(Files(w).count("B.json"), 0u);
    EXPECT_EQ(Files(w).count("A.json.new"), 0u);
    // A later save writes the whole state again.
    Service().ForceSaveJson(R"({"a":2})", "A.json");
    w.Step();
    EXPECT_EQ(OnDisk(w, "A.json"), R"({"a":2})");
}

TEST(SaveCommit, ACommitWhoseRenameFailsIsFinishedBeforeTheNextOne) {
    DataWorld w;
    w.WriteSave("A.json", R"({"a":0})");
    w.WriteSave("B.json", R"({"b":0})");
    w.Launch();
    engine::Debug::ClearLog();
    {
        // The journal is in place, the first file is renamed, the second is not.
        int renames = 0;
        HookScope hook([&](Change kind, const std::string&) {
            return kind != Change::Rename || ++renames != 3;
        });
        Service().ForceSaveJson(R"({"a":1})", "A.json");
        Service().ForceSaveJson(R"({"b":1})", "B.json");
        EXPECT_FALSE(Service().CommitSaves());
    }
    EXPECT_EQ(DataWorld::CountLog("the commit is finished at the next start"), 2);
    EXPECT_TRUE(fs::exists(w.SavePath(WriteReadDJsonData::kJournalName)));
    // Meanwhile its files read as it wrote them.
    EXPECT_EQ(Service().LoadJsonFromFile("B.json").value(), R"({"b":1})");
    // The next commit finishes it first, then writes its own file.
    Service().ForceSaveJson(R"({"c":1})", "C.json");
    EXPECT_TRUE(Service().CommitSaves());
    EXPECT_EQ(OnDisk(w, "A.json"), R"({"a":1})");
    EXPECT_EQ(OnDisk(w, "B.json"), R"({"b":1})");
    EXPECT_EQ(OnDisk(w, "C.json"), R"({"c":1})");
    EXPECT_FALSE(fs::exists(w.SavePath(WriteReadDJsonData::kJournalName)));
}

TEST(SaveCommit, AJournalAStartCannotFinishIsReadAsItsCommitWroteAndFinishedLater) {
    DataWorld w;
    w.WriteSave("PlayerDataManage.json", R"({"Level":3,"Gold":5})");
    WriteFile(w.SavePath("PlayerDataManage.json.new"),
              RSAEncryption::Encrypt(R"({"Level":4,"Gold":99})"));
    WriteFile(w.SavePath(WriteReadDJsonData::kJournalName),
              "save commit\nPlayerDataManage.json\nend 1\n");
    {
        HookScope hook([](Change kind, const std::string&) { return kind != Change::Rename; });
        w.Launch();
        EXPECT_EQ(PlayerDataManage::_instance->GetGoldNumber(), 99);
        EXPECT_GE(DataWorld::CountLog("cannot be finished"), 1) << DataWorld::AllErrors();
        w.Quit();
    }
    w.Launch();
    EXPECT_EQ(PlayerDataManage::_instance->GetGoldNumber(), 99);
    EXPECT_EQ(DataWorld::CountLog("finished the save commit of PlayerDataManage.json"), 1);
    EXPECT_FALSE(fs::exists(w.SavePath("PlayerDataManage.json.new")));
    EXPECT_EQ(DataWorld::AllErrors(), "");
}

TEST(SaveCommit, AStartFinishesACompleteJournalAndDropsAnyOtherWithItsNewFiles) {
    const std::string kJournal = WriteReadDJsonData::kJournalName;
    const std::string both = "save commit\nPlayerDataManage.json\nProbe.json\nend 2\n";
    // A name beside the data folder, of this folder alone (tests run side by side).
    const std::string outside = "../{folder}-beside.json";
    const struct Case {
        const char* what;
        std::string journal;  // empty: none
        bool profileRenamed;  // the profile's new file is in place already
        bool rolled;          // the new saves are the ones read
        const char* log;      // a line the start logs
        int errors;
    } cases[] = {
        {"a complete journal", both, false, true, "finished the save commit of", 0},
        {"a complete journal, one file renamed", both, true, true, "finished the save commit of",
         0},
        {"a journal cut short", "save commit\nPlayerDataManage.json\nProb", false, false,
         "dropped a save commit cut short", 0},
        {"a journal without its count", "save commit\nPlayerDataManage.json\nProbe.json\n", false,
         false, "dropped a save commit cut short", 0},
        {"a count that is not the names'", "save commit\nPlayerDataManage.json\nend 2\n", false,
         false, "dropped a save commit cut short", 0},
        {"a journal of white space", " ", false, false, "dropped a save commit cut short", 0},
        {"new files with no journal", "", false, false,
         "removed PlayerDataManage.json.new, left by a save commit cut short", 0},
        {"a name outside the folder", "save commit\n" + outside + "\nProbe.json\nend 2\n", false,
         false, "-beside.json\", no save file of the data folder: refused", 1},
        {"the journal's own name", "save commit\n" + kJournal + "\nend 1\n", false, false,
         "no save file of the data folder: refused", 1},
        {"a new file's name", "save commit\nPlayerDataManage.json.new\nend 1\n", false, false,
         "no save file of the data folder: refused", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataWorld w;
        const std::string folder = w.data.filename().string();
        const fs::path beside = w.data.parent_path() / (folder + "-beside.json");
        w.WriteSave("PlayerDataManage.json", R"({"Level":3,"Gold":5})");
        const std::string newProfile = RSAEncryption::Encrypt(R"({"Level":4,"Gold":99})");
        WriteFile(
            w.SavePath(c.profileRenamed ? "PlayerDataManage.json" : "PlayerDataManage.json.new"),
            newProfile);
        WriteFile(w.SavePath("Probe.json.new"), RSAEncryption::Encrypt(R"({"p":1})"));
        // The new file beside the folder that a refused journal names is never touched.
        WriteFile(beside.string() + ".new", "beside");
        // The journal's own temporary file, and a save's, are left by writes cut short.
        WriteFile(w.SavePath(kJournal + ".tmp"), "save comm");
        WriteFile(w.SavePath("EventDataManage.json.tmp"), "half");
        std::string journal = c.journal;
        if (auto at = journal.find("{folder}"); at != std::string::npos)
            journal.replace(at, 8, folder);
        if (!journal.empty()) WriteFile(w.SavePath(kJournal), journal);
        w.Launch();
        EXPECT_EQ(PlayerDataManage::_instance->GetGoldNumber(), c.rolled ? 99 : 5);
        EXPECT_EQ(PlayerDataManage::_instance->GetPlayerLevel(), c.rolled ? 4 : 3);
        EXPECT_EQ(DataWorld::CountLog(c.log), 1) << DataWorld::AllErrors();
        EXPECT_EQ(static_cast<int>(engine::Debug::Errors().size()), c.errors)
            << DataWorld::AllErrors();
        for (const std::string& name : Files(w)) {
            EXPECT_EQ(name.find(".new"), std::string::npos) << name;
            EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
            EXPECT_NE(name, kJournal);
        }
        EXPECT_EQ(fs::exists(w.SavePath("Probe.json")), c.rolled);
        if (c.rolled) {
            EXPECT_EQ(OnDisk(w, "Probe.json"), R"({"p":1})");
        }
        EXPECT_EQ(ReadFile(beside.string() + ".new"), "beside");
        EXPECT_FALSE(fs::exists(beside));
        fs::remove(beside.string() + ".new");
    }
}

}  // namespace
