// The save-file service and its cipher: exact round trips, the file format, the messages,
// unreadable saves kept aside, writes that never leave half a file, the key setting.
#include <gtest/gtest.h>

#include "battle/stage_data_manage.h"
#include "data/player_data_manage.h"
#include "data/rsa_encryption.h"
#include "data/write_read_d_json_data.h"
#include "economy/gift_pakage_data_manager.h"
#include "economy/task_data_manage.h"
#include "lobby/roles_data_manage.h"
#include "support/data_world.h"

namespace {

using testing_support::DataWorld;
using testing_support::ReadFile;
using testing_support::WriteFile;
namespace fs = std::filesystem;

// The tests put texts through the save service and judge the outcome by what reads back, by the
// files in the data folder and by the log. ForceSaveJson takes a text, CommitSaves or the end of a
// frame (w.Step) brings it to the disk, and LoadJsonFromFile reads it; damaged files are planted
// with WriteFile or WriteSave. Service() dereferences the instance, so a world is launched before
// it is called. The cipher key is shared by the whole process, so a test that sets another one
// returns to the shipped key before it ends.
WriteReadDJsonData& Service() {
    return *WriteReadDJsonData::_instance;
}

TEST(SaveService, RoundTripsTheExactTextIncludingChinese) {
    DataWorld w;
    w.Launch();
    const std::string texts[] = {
        R"({"a":1,"名字":"突击兵","s":"Üñí ✓"})",
        R"({"list":[1,2,3],"nested":{"x":null}})",
        std::string(5000, 'x'),
    };
    for (const auto& text : texts) {
        ASSERT_TRUE(Service().ForceSaveJson(text, "Probe.json"));
        // A save still pending is read back from what the frame holds. Committing first makes the
        // load below go through the file and the cipher.
        ASSERT_TRUE(Service().CommitSaves());
        auto back = Service().LoadJsonFromFile("Probe.json");
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, text);
    }
}

TEST(SaveService, TheFileIsOneLineOfBase64OfTheCipherText) {
    DataWorld w;
    w.Launch();
    Service().ForceSaveJson("", "Empty.json");
    Service().CommitSaves();
    // An empty text is one block of padding: 16 bytes, 24 Base64 characters.
    std::string empty = ReadFile(w.SavePath("Empty.json"));
    // 16 bytes are five groups of three and one byte over: 5 * 4 + 4 = 24 characters, the last two
    // of them "=" since the final group holds a single byte.
    EXPECT_EQ(empty.size(), 24u);
    EXPECT_EQ(empty.substr(22), "==");
    EXPECT_EQ(Service().LoadJsonFromFile("Empty.json").value(), "");

    Service().ForceSaveJson(R"({"Level":3})", "A.json");
    Service().CommitSaves();
    std::string content = ReadFile(w.SavePath("A.json"));
    // A line break or a byte order mark would also be found here, so this proves the single line
    // as well as the alphabet.
    EXPECT_EQ(content.find_first_not_of(
                  "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    EXPECT_EQ(content.size() % 4, 0u);
    // ECB under a fixed key: the same state gives the same bytes.
    Service().ForceSaveJson(R"({"Level":3})", "B.json");
    Service().CommitSaves();
    // The two saves differ only in name, so the name has no part in the bytes.
    EXPECT_EQ(ReadFile(w.SavePath("B.json")), content);
    EXPECT_FALSE(fs::exists(w.SavePath("A.json.tmp")));
}

TEST(SaveService, LogsItsMessagesExactly) {
    DataWorld w;
    w.Launch();
    // The launch logs lines of its own; clearing them leaves only what the calls below log.
    engine::Debug::ClearLog();
    // A missing file is an ordinary outcome: no value and a plain log line. The last check of the
    // test holds that it is not logged as an error.
    EXPECT_FALSE(Service().LoadJsonFromFile("Nothing.json").has_value());
    EXPECT_TRUE(engine::Debug::Contains("文件不存在"));
    Service().ForceSaveJson("{}", "X.json");
    Service().CommitSaves();
    EXPECT_TRUE(engine::Debug::Contains("保存文件成功:" + w.SavePath("X.json").string()));
    Service().LoadJsonFromFile("X.json");
    EXPECT_TRUE(engine::Debug::Contains("X.json数据读取成功"));
    EXPECT_TRUE(engine::Debug::Errors().empty());
}

TEST(SaveService, AByteOrderMarkIsSkipped) {
    DataWorld w;
    w.Launch();
    std::string text = R"({"Gold":12,"t":"中文"})";
    // The mark stands before the Base64 text, outside the cipher text, so it has to be dropped
    // before decoding.
    WriteFile(w.SavePath("Bom.json"), "\xEF\xBB\xBF" + RSAEncryption::Encrypt(text));
    EXPECT_EQ(Service().LoadJsonFromFile("Bom.json").value(), text);
}

TEST(SaveService, AnEmptyFileGivesNoneWithoutDeciphering) {
    DataWorld w;
    w.Launch();
    // The second content is the mark alone: three bytes on the disk, but nothing left once it is
    // skipped.
    for (const char* content : {"", "\xEF\xBB\xBF"}) {
        WriteFile(w.SavePath("Zero.json"), content);
        engine::Debug::ClearLog();
        EXPECT_FALSE(Service().LoadJsonFromFile("Zero.json").has_value());
        EXPECT_TRUE(engine::Debug::Contains("Zero.json文件内无数据"));
        EXPECT_TRUE(engine::Debug::Errors().empty());
        // Unlike an unreadable save, an empty one stays under its own name.
        EXPECT_TRUE(fs::exists(w.SavePath("Zero.json")));
    }
}

TEST(SaveService, AnUnreadableFileIsKeptAsideNeverOverwritten) {
    std::string otherKey = "abcdefghijklmnopqrstuvwxyz012345";
    // Encrypt uses the key in force, so the foreign text is made under the other key and the
    // shipped one is restored before the world reads anything.
    RSAEncryption::SetKey(otherKey);
    std::string foreign = RSAEncryption::Encrypt(R"({"Gold":1})");
    RSAEncryption::UseShippedKey();
    struct Case {
        const char* what;
        std::string content;
    };
    // In the last row 48 letters and their padding block are 64 bytes, or 88 Base64 characters.
    // The first 64 characters decode to 48 bytes, so Base64 and block size are both right and only
    // the padding check can reject it.
    const Case cases[] = {
        {"not Base64", "this is not base64!"},
        {"a broken block", "QUJD"},  // three bytes: no whole block
        {"another key", foreign},
        // Three whole blocks of plain text, their padding block cut off.
        {"bad padding", RSAEncryption::Encrypt(std::string(48, 'a')).substr(0, 64)},
    };
    DataWorld w;
    w.Launch();
    // The cases share one world and one file name on purpose: the copies pile up as
    // Bad.json.unreadable, then -2, -3 and -4, so the order of the rows fixes the names expected
    // below.
    for (size_t i = 0; i < std::size(cases); ++i) {
        WriteFile(w.SavePath("Bad.json"), cases[i].content);
        engine::Debug::ClearLog();
        EXPECT_FALSE(Service().LoadJsonFromFile("Bad.json").has_value()) << cases[i].what;
        EXPECT_EQ(engine::Debug::Errors().size(), 1u) << cases[i].what;
        EXPECT_FALSE(fs::exists(w.SavePath("Bad.json"))) << cases[i].what;
        // Each unreadable copy keeps a name of its own.
        std::string aside =
            i == 0 ? "Bad.json.unreadable" : "Bad.json.unreadable-" + std::to_string(i + 1);
        // The copy is compared as raw bytes, since its text cannot be deciphered.
        EXPECT_EQ(ReadFile(w.SavePath(aside)), cases[i].content) << cases[i].what;
    }
}

TEST(SaveService, ASaveThatDoesNotParseIsKeptAsideAndItsManagerStartsFresh) {
    DataWorld w;
    w.WriteSave("PlayerDataManage.json", R"({"Gold":"lots","Level":4})");
    w.Launch();
    // One bad field rejects the whole record: Level 4 is readable, yet it is not taken over.
    EXPECT_EQ(PlayerDataManage::_instance->GetPlayerLevel(), 0);
    EXPECT_EQ(PlayerDataManage::_instance->GetGoldNumber(), 0);
    EXPECT_EQ(w.ReadSave("PlayerDataManage.json.unreadable"), R"({"Gold":"lots","Level":4})");
    EXPECT_TRUE(engine::Debug::Contains("PlayerDataManage.json cannot be read"));
    // The fresh profile's saves never touch the kept copy.
    PlayerDataManage::_instance->ChangeGoldNumber(10, false);
    EXPECT_EQ(w.SaveJson("PlayerDataManage.json")["Gold"], 10);
    EXPECT_EQ(w.ReadSave("PlayerDataManage.json.unreadable"), R"({"Gold":"lots","Level":4})");
}

// The unreadable copies of a save kept in the folder.
int KeptAside(const DataWorld& w, const std::string& name) {
    // rfind from position 0 matches only at the start of a name, so this counts both
    // name.unreadable and numbered copies such as name.unreadable-2.
    int n = 0;
    for (const auto& e : fs::directory_iterator(w.data))
        if (e.path().filename().string().rfind(name + ".unreadable", 0) == 0) ++n;
    return n;
}

TEST(SaveService, ANumberThatDoesNotFitItsFieldMakesTheSaveUnreadableNeverWrapped) {
    const char* kProfile = "PlayerDataManage.json";
    // The values sit at or beyond the edges: 2147483648 is one above the largest 32-bit int, and
    // "-2147483649" one below the smallest, given as a string to show that quoted numbers are
    // checked too. 9223372036854775808 is one above the largest signed 64-bit value, and
    // 18446744073709551616 would wrap to 0. 1e400 is too large even for a double, so it is
    // reported as bad JSON and not by its field.
    const struct {
        const char* json;
        const char* field;
    } cases[] = {
        {R"({"Level":2147483648,"Gold":5})", "Level"},
        {R"({"Level":3e9,"Gold":5})", "Level"},
        {R"({"Level":"-2147483649","Gold":5})", "Level"},
        {R"({"Level":2,"Gold":18446744073709551616})", "Gold"},
        {R"({"Level":2,"Gold":9223372036854775808})", "Gold"},
        {R"({"Level":2,"Gold":33333333333333333333})", "Gold"},
        {R"({"Level":2,"_propdata":[{"_type":1,"_number":1e19}]})", "_propdata[0]._number"},
        {R"({"Level":2,"Exp":1e400})", "bad JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        DataWorld w;
        w.WriteSave(kProfile, c.json);
        w.Launch();
        // The rows that hold a valid Level of 2 give 0 as well, because nothing is taken from a
        // record that fails in part.
        EXPECT_EQ(PlayerDataManage::_instance->GetPlayerLevel(), 0);
        EXPECT_EQ(PlayerDataManage::_instance->GetGoldNumber(), 0);
        ASSERT_TRUE(w.HasSave(std::string(kProfile) + ".unreadable")) << DataWorld::AllErrors();
        EXPECT_EQ(w.ReadSave(std::string(kProfile) + ".unreadable"), c.json);
        // The field is matched right after the bracket, so the log must give the full path, down
        // to the list index in _propdata[0]._number.
        EXPECT_EQ(DataWorld::CountLog(std::string(kProfile) + " cannot be read (" + c.field), 1)
            << DataWorld::AllErrors();
    }
}

// The nulls stand at several depths: the whole document, an element after a good one, a named list
// and a record under a role's key. In each row the whole file goes aside, not just the part that
// is null.
TEST(SaveService, ANullWhereASaveHoldsAListOrARecordMakesItUnreadable) {
    const struct {
        const char* file;
        const char* json;
    } cases[] = {
        {"StageDataManage.json", "null"},
        {"StageDataManage.json", R"([{"stage_id":1001,"star_number":3},null])"},
        {"TaskDataManage.json", "null"},
        {"GigtPakage.json", R"({"ShowGiftList":null,"ExpessGiftList":[],"_get_gift_list":[]})"},
        {"GigtPakage.json", R"({"ShowGiftList":[],"ExpessGiftList":[],"_get_gift_list":null})"},
        {"RolesDataManage.json", R"({"RIFLEMAN":null})"},
        {"PlayerDataManage.json", "null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.json);
        DataWorld w;
        w.WriteSave(c.file, c.json);
        w.Launch();
        // The rows for StageDataManage.json need this manager to read its file. It is created in
        // every pass so that all rows run alike.
        StageDataManage::CreatePersistent();
        w.Step();
        EXPECT_EQ(w.ReadSave(std::string(c.file) + ".unreadable"), c.json);
        EXPECT_EQ(DataWorld::CountLog(std::string(c.file) + " cannot be read"), 1)
            << DataWorld::AllErrors();
    }
    // An optional list of the profile may be null: that is its absent value.
    DataWorld w;
    // The counterpart to the rows above: here null is accepted, so Level 2 is loaded and no copy
    // is set aside.
    w.WriteSave("PlayerDataManage.json", R"({"Level":2,"_propdata":null})");
    w.Launch();
    EXPECT_EQ(PlayerDataManage::_instance->GetPlayerLevel(), 2);
    EXPECT_EQ(KeptAside(w, "PlayerDataManage.json"), 0);
}

TEST(SaveService, ASaveWithAnEmptyTextIsLoggedAsEmptyAndItsManagerStartsFresh) {
    for (const char* text : {"", " \n"}) {
        for (const char* file : {"PlayerDataManage.json", "TaskDataManage.json",
                                 "RolesDataManage.json", "StageDataManage.json"}) {
            SCOPED_TRACE(std::string(file) + " \"" + text + "\"");
            DataWorld w;
            // WriteSave enciphers the text, so the file itself is not empty; that there is no data
            // shows only after deciphering.
            w.WriteSave(file, text);
            w.Launch();
            StageDataManage::CreatePersistent();
            w.Step();
            EXPECT_EQ(DataWorld::CountLog(std::string(file) + "文件内无数据"), 1);
            EXPECT_EQ(KeptAside(w, file), 0);
            EXPECT_EQ(DataWorld::AllErrors(), "");
        }
    }
    // A file of white space alone is empty too.
    DataWorld w;
    // WriteFile stores the white space as it is, so here the emptiness is in the file and not in a
    // deciphered text.
    WriteFile(w.SavePath("PlayerDataManage.json"), "  \r\n");
    w.Launch();
    EXPECT_EQ(DataWorld::CountLog("PlayerDataManage.json文件内无数据"), 1);
    EXPECT_EQ(DataWorld::AllErrors(), "");
}

TEST(SaveService, SavesAllWrittenWithAnotherKeyStopTheGameAndAreLeftAsTheyAre) {
    DataWorld w;
    // One launch and quit under the shipped key fills the folder with the managers' saves.
    w.Launch();
    w.Quit();
    std::map<std::string, std::string> before;
    for (const auto& e : fs::directory_iterator(w.data))
        before[e.path().filename().string()] = ReadFile(e.path());
    // Without enough files the comparison of before and after would prove little.
    ASSERT_GE(before.size(), 10u);
    const std::string otherKey = "abcdefghijklmnopqrstuvwxyz012345";
    ASSERT_TRUE(RSAEncryption::SetKey(otherKey));
    w.Launch();
    EXPECT_TRUE(Service().StartRefused());
    EXPECT_TRUE(engine::Application::QuitRequested());
    // One error for the whole folder, not one for each file.
    EXPECT_EQ(engine::Debug::Errors().size(), 1u) << DataWorld::AllErrors();
    EXPECT_EQ(DataWorld::CountLog("were written with another key"), 1);
    EXPECT_EQ(DataWorld::CountLog("the setting SQUAD_SAVE_KEY"), 1);
    EXPECT_EQ(DataWorld::CountLog(otherKey), 0);
    // A changed profile, thirty frames and a quit are all occasions to save; after a refused start
    // none of them may reach the disk.
    PlayerDataManage::_instance->ChangeGoldNumber(10, false);
    w.Step(30);
    w.Quit();
    std::map<std::string, std::string> after;
    for (const auto& e : fs::directory_iterator(w.data))
        after[e.path().filename().string()] = ReadFile(e.path());
    // Comparing names and contents together shows a file added, removed, renamed or rewritten.
    EXPECT_EQ(after, before);
    RSAEncryption::UseShippedKey();

    // One save of another key among readable ones is just unreadable: it alone goes aside.
    ASSERT_TRUE(RSAEncryption::SetKey(otherKey));
    std::string foreign = RSAEncryption::Encrypt(R"({"Level":9})");
    RSAEncryption::UseShippedKey();
    // Only the profile is replaced; the other saves in the folder are still readable with the
    // shipped key, which is what keeps the start from being refused.
    WriteFile(w.SavePath("PlayerDataManage.json"), foreign);
    w.Launch();
    EXPECT_FALSE(Service().StartRefused());
    EXPECT_FALSE(engine::Application::QuitRequested());
    EXPECT_EQ(ReadFile(w.SavePath("PlayerDataManage.json.unreadable")), foreign);
    EXPECT_EQ(KeptAside(w, "TaskDataManage.json"), 0);
    w.Quit();

    // Alone in the folder it stops the game; text that is no cipher text at all does not.
    for (const auto& [content, stops] :
         {std::pair{foreign, true}, std::pair{std::string("not a cipher text"), false}}) {
        DataWorld alone;
        WriteFile(alone.SavePath("TaskDataManage.json"), content);
        alone.Launch();
        EXPECT_EQ(Service().StartRefused(), stops) << content;
        // A refused start moves nothing, so the foreign save stays in place, while the text that
        // is no cipher text is set aside as one copy.
        EXPECT_EQ(KeptAside(alone, "TaskDataManage.json"), stops ? 0 : 1) << content;
    }
}

TEST(SaveService, AFailedWriteIsAnErrorNotASuccessAndKeepsTheOldFile) {
    DataWorld w;
    w.Launch();
    Service().ForceSaveJson(R"({"v":1})", "Keep.json");
    w.Step();
    // A folder where the temporary file would go makes the write fail at the commit.
    fs::create_directories(w.SavePath("Keep.json.tmp"));
    // The first commit logged a success, which would break the check below that no success is
    // logged.
    engine::Debug::ClearLog();
    // The save is accepted because the text is only taken in here; the failure shows when
    // CommitSaves writes.
    EXPECT_TRUE(Service().ForceSaveJson(R"({"v":2})", "Keep.json"));
    EXPECT_FALSE(Service().CommitSaves());
    EXPECT_FALSE(engine::Debug::Contains("保存文件成功"));
    ASSERT_EQ(engine::Debug::Errors().size(), 1u);
    EXPECT_EQ(
        engine::Debug::Errors()[0].rfind("保存文件失败:" + w.SavePath("Keep.json").string(), 0), 0u)
        << engine::Debug::Errors()[0];
    // The failed text is not kept as pending: the load gives the file's old content, not {"v":2}.
    EXPECT_EQ(Service().LoadJsonFromFile("Keep.json").value(), R"({"v":1})");
}

TEST(SaveService, TemporaryFilesLeftByAWriteCutShortAreRemovedAtStart) {
    DataWorld w;
    w.WriteSave("PlayerDataManage.json", R"({"Level":3})");
    WriteFile(w.SavePath("PlayerDataManage.json.tmp"), "half a sa");
    WriteFile(w.SavePath("TaskDataManage.json.tmp"), "");
    // A folder with a matching name shows that the clean-up goes by file type as well as by
    // ending.
    fs::create_directories(w.SavePath("Other.json.tmp"));  // no file: left alone
    w.Launch();
    EXPECT_FALSE(fs::exists(w.SavePath("PlayerDataManage.json.tmp")));
    EXPECT_FALSE(fs::exists(w.SavePath("TaskDataManage.json.tmp")));
    EXPECT_TRUE(fs::is_directory(w.SavePath("Other.json.tmp")));
    EXPECT_EQ(DataWorld::CountLog("removed PlayerDataManage.json.tmp, left by a write cut short"),
              1);
    EXPECT_EQ(PlayerDataManage::_instance->GetPlayerLevel(), 3);
    EXPECT_EQ(DataWorld::AllErrors(), "");
}

TEST(SaveService, FileNamesCannotLeaveTheDataFolder) {
    DataWorld w;
    w.Launch();
    // Nor may a save take the name of one of the service's own files.
    for (const char* name : {"../Escape.json", "a/b.json", "..", "", "SaveCommit.journal",
                             "X.json.new", "X.json.tmp"}) {
        // The name is refused at the call itself, so a bad name never waits for a commit to fail.
        EXPECT_FALSE(Service().ForceSaveJson("{}", name)) << name;
        EXPECT_FALSE(Service().LoadJsonFromFile(name).has_value()) << name;
    }
    EXPECT_FALSE(fs::exists(w.data.parent_path() / "Escape.json"));
}

TEST(SaveCipher, TheKeyIsASettingWithTheShippedDefault) {
    DataWorld w;
    w.Launch();
    std::string shipped = RSAEncryption::Encrypt("{}");
    EXPECT_FALSE(RSAEncryption::SetKey("too-short"));
    // This key has the right length of 32, so only its upper case can be the reason for refusing
    // it.
    EXPECT_FALSE(RSAEncryption::SetKey("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"));  // upper case
    // A refused key leaves the one in force unchanged.
    EXPECT_EQ(RSAEncryption::Encrypt("{}"), shipped);
    ASSERT_TRUE(RSAEncryption::SetKey("0123456789abcdefghijklmnopqrstuv"));
    EXPECT_NE(RSAEncryption::Encrypt("{}"), shipped);
    // A wrong key has to end in an exception and not in garbled text, since the service must tell
    // an unreadable save from a readable one.
    EXPECT_THROW(RSAEncryption::Decipher(shipped), RSAEncryption::CipherError);
    RSAEncryption::UseShippedKey();
    EXPECT_EQ(RSAEncryption::Decipher(shipped), "{}");
}

TEST(SaveCipher, TheKeySettingIsReadFromTheEnvironmentAndNeverLogged) {
    DataWorld w;
    w.Launch();
    std::string shipped = RSAEncryption::Encrypt("{}");
    setenv("SQUAD_SAVE_KEY", "NOT-A-VALID-KEY-but-secret-text", 1);
    RSAEncryption::ReadKeySetting();
    // An invalid setting is logged and otherwise ignored: the cipher text is the same as before.
    EXPECT_EQ(RSAEncryption::Encrypt("{}"), shipped);
    EXPECT_EQ(DataWorld::CountLog("SQUAD_SAVE_KEY is not 32 lower-case letters or digits"), 1);
    setenv("SQUAD_SAVE_KEY", "zyxwvutsrqponmlkjihgfedcba987654", 1);
    RSAEncryption::ReadKeySetting();
    // The key has been taken over by now; removing the variable keeps it from reaching later
    // launches in this process.
    unsetenv("SQUAD_SAVE_KEY");
    EXPECT_NE(RSAEncryption::Encrypt("{}"), shipped);
    // Saves under the setting, and unreadable files, log no key.
    WriteFile(w.SavePath("Bad.json"), "garbage");
    Service().LoadJsonFromFile("Bad.json");
    Service().ForceSaveJson("{}", "Ok.json");
    Service().CommitSaves();
    EXPECT_EQ(Service().LoadJsonFromFile("Ok.json").value(), "{}");
    // Ok.json was written under the setting's key, so going back to the shipped key makes it
    // unreadable and adds that failure to the log searched below.
    RSAEncryption::UseShippedKey();
    EXPECT_FALSE(Service().LoadJsonFromFile("Ok.json").has_value());  // another key: kept aside
    // Parts of the keys are searched for, not whole ones, so a shortened key in a message is
    // caught too. The refused setting counts as well: "secret-text" is its end.
    for (const auto& e : engine::Debug::Entries()) {
        EXPECT_EQ(e.text.find("q7m2x9k4"), std::string::npos) << e.text;
        EXPECT_EQ(e.text.find("zyxwvuts"), std::string::npos) << e.text;
        EXPECT_EQ(e.text.find("secret-text"), std::string::npos) << e.text;
    }
}

}  // namespace
