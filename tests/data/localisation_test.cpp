// The localisation table: loaded a frame after start, served in Chinese whatever the profile
// says, absent texts answered by their key with an error naming both.
#include <gtest/gtest.h>

#include "data/player_data_manage.h"
#include "data/read_text_config.h"
#include "support/data_world.h"

namespace {

using engine::json::Json;
using testing_support::DataWorld;
using testing_support::Table;

// Builds one table row. The Japanese text is the English one with "(ja)" added, so a lookup in the
// wrong column would show.
Json Row(const std::string& type, const std::string& key, const std::string& che,
         const std::string& eng) {
    return Json{{"Type", type}, {"KEY", key}, {"Che", che}, {"Eng", eng}, {"Jap", eng + "(ja)"}};
}

ReadTextConfig& Texts() {
    return *ReadTextConfig::_instance;
}

TEST(Localisation, TextsArriveAfterLoadingInChinese) {
    DataWorld w;
    // Launched without the services, so the test makes the root itself and can look between
    // frames: after the first step the table is not loaded, after the second it is.
    w.Launch(false);
    GameServices::CreateRoot();
    // Before the loading has finished a lookup fails, answered by its key.
    w.Step();
    EXPECT_FALSE(Texts().IsLoaded());
    // Drops whatever the start logged, so the single error counted next belongs to the lookup.
    engine::Debug::ClearLog();
    EXPECT_EQ(Texts().GetTextLanguage("UI", "Kill"), "Kill");
    EXPECT_EQ(engine::Debug::Errors().size(), 1u);
    w.Step();
    ASSERT_TRUE(Texts().IsLoaded());
    EXPECT_EQ(Texts().GetTextLanguage("UI", "Kill"), "剩余敌人");
    EXPECT_EQ(Texts().GetTextLanguage("角色名", "角色1001名称"), "突击兵");
    EXPECT_EQ(Texts().FilePath, w.assets.string() + "/StreamingAssets/TextFlieData.json");
}

// A known type with an unknown key and an unknown type both answer with the key, so a caller
// always has something to show.
TEST(Localisation, AnAbsentTextLogsTypeAndKeyAndAnswersTheKey) {
    DataWorld w;
    w.Launch();
    w.Step();
    engine::Debug::ClearLog();
    EXPECT_EQ(Texts().GetTextLanguage("UI", "NoSuchKey"), "NoSuchKey");
    EXPECT_EQ(Texts().GetTextLanguage("NoSuchType", "Kill"), "Kill");
    // Stops here on a wrong count, since the lines below index the errors.
    ASSERT_EQ(engine::Debug::Errors().size(), 2u);
    EXPECT_NE(engine::Debug::Errors()[0].find("\"UI\""), std::string::npos);
    EXPECT_NE(engine::Debug::Errors()[0].find("\"NoSuchKey\""), std::string::npos);
    EXPECT_NE(engine::Debug::Errors()[1].find("\"NoSuchType\""), std::string::npos);
}

// The stored code is overwritten as well as ignored: a save holding 9, the code for Japanese, is
// back at 1 after the launch.
TEST(Localisation, WhateverTheProfileHoldsTheGameServesChineseAndStoresCodeOne) {
    // Each code gets its own world, so no save carries over. Code 0 belongs to no language in the
    // table of codes.
    for (int code : {0, 1, 5, 9}) {
        DataWorld w;
        w.WriteSave("PlayerDataManage.json", Json{{"lauge", code}}.dump());
        w.Launch();
        w.Step();
        EXPECT_EQ(Texts().SystemLanguage, DeviceLanguage::Chinese) << code;
        EXPECT_EQ(Texts().GetTextLanguage("UI", "Quit"), "退出") << code;
        EXPECT_EQ(PlayerDataManage::_instance->LaugeChange(), 1) << code;
        EXPECT_EQ(w.SaveJson("PlayerDataManage.json")["lauge"], 1) << code;
    }
}

// Both ways of asking for another language, ChangeLauge and SaveAndReadLauge with an argument,
// leave the served language and the stored code as they were.
TEST(Localisation, LanguageChangesChangeNothing) {
    DataWorld w;
    w.Launch();
    w.Step();
    Texts().ChangeLauge(DeviceLanguage::German);
    EXPECT_EQ(Texts().SystemLanguage, DeviceLanguage::Chinese);
    EXPECT_EQ(Texts().GetTextLanguage("UI", "Kill"), "剩余敌人");
    EXPECT_EQ(Texts().SaveAndReadLauge(), DeviceLanguage::Chinese);
    Texts().SaveAndReadLauge(DeviceLanguage::Japanese);
    EXPECT_EQ(PlayerDataManage::_instance->LaugeChange(), 1);
}

// Checks the mapping functions by themselves, apart from the language the game serves. Traditional
// Chinese shares file, column and code with Chinese, and an unknown language falls back to
// English.
TEST(Localisation, LanguageTableOfFilesColumnsAndCodes) {
    struct Case {
        DeviceLanguage language;
        const char* file;
        const char* column;
        int code;
    };
    const Case cases[] = {
        {DeviceLanguage::Chinese, "TextFlieData.json", "che", 1},
        {DeviceLanguage::ChineseTraditional, "TextFlieData.json", "che", 1},
        {DeviceLanguage::English, "TextFlieData.json", "eng", 2},
        {DeviceLanguage::German, "TextFlieDataSpe.json", "ger", 3},
        {DeviceLanguage::Korean, "TextFlieDataSpe.json", "kor", 5},
        {DeviceLanguage::Japanese, "TextFlieData.json", "jap", 9},
        {DeviceLanguage::Unknown, "TextFlieData.json", "eng", 2},
    };
    // Each text column holds its own short name, so the value ColumnOf returns tells which column
    // it picked.
    DataStruct::TextFileStruct row{"T",   "K",   "che", "eng", "ger", "fre",
                                   "kor", "por", "spa", "ita", "jap"};
    for (const auto& c : cases) {
        EXPECT_EQ(ReadTextConfig::FileOf(c.language), c.file);
        EXPECT_EQ(ReadTextConfig::ColumnOf(row, c.language), c.column);
        EXPECT_EQ(ReadTextConfig::CodeOf(c.language), c.code);
    }
}

TEST(Localisation, RowsOfOneTypeJoinAndADuplicateIsSkipped) {
    // The UI rows are split by a row of another type and one key comes twice. UI must end with A,
    // B and C, and A must keep its first text.
    Json rows = Json::array({Row("UI", "A", "甲", "a"), Row("任务名", "T1", "任务", "task"),
                             Row("UI", "B", "乙", "b"), Row("UI", "A", "重复", "dup"),
                             Row("UI", "C", "丙", "c")});
    DataWorld w({{"StreamingAssets/TextFlieData.json", Table("TextFlieData", rows)}});
    w.Launch();
    w.Step();
    ASSERT_TRUE(Texts().IsLoaded());
    EXPECT_EQ(Texts().TextDic.at("UI").size(), 3u);
    EXPECT_EQ(Texts().GetTextLanguage("UI", "A"), "甲");
    EXPECT_EQ(Texts().GetTextLanguage("UI", "C"), "丙");
    EXPECT_EQ(Texts().GetTextLanguage("任务名", "T1"), "任务");
    // The skipped duplicate is reported once, with its type and key.
    EXPECT_EQ(DataWorld::CountLog("repeats type \"UI\" and key \"A\""), 1);
    EXPECT_EQ(PlayerDataManage::_instance->LaugeChange(), 1);
}

// The JSON breaks off inside the array. Loading must end with one logged error, an empty table and
// IsLoaded still false.
TEST(Localisation, ABrokenFileLeavesTheTableEmpty) {
    DataWorld w({{"StreamingAssets/TextFlieData.json", std::string("{\"TextFlieData\": [")}});
    w.Launch();
    w.Step(2);
    EXPECT_FALSE(Texts().IsLoaded());
    EXPECT_TRUE(Texts().TextDic.empty());
    EXPECT_EQ(DataWorld::CountLog("ReadTextConfig: TextFlieData.json"), 1);
}

}  // namespace
