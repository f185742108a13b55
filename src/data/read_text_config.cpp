/*
 * Loads the game's texts for one language and serves them by type and key. Start sets the language
 * and launches the LoadJson coroutine, which reads the file, waits a frame, parses the rows, fills
 * TextDic and then has the screens refreshed. Until that is done, lookups find no text and return
 * the key itself.
 */
#include "data/read_text_config.h"

#include "data/instance_field.h"
#include "data/lobby_calls.h"
#include "data/player_data_manage.h"
#include "engine/log/debug.h"
#include "engine/platform/application.h"
#include "engine/resources/resources.h"

engine::Ref<ReadTextConfig> ReadTextConfig::_instance;

void ReadTextConfig::Awake() {
    if (!InstanceField::Publish(_instance, this)) return;
    TextDic.clear();
    SystemLanguage = DeviceLanguage::Chinese;
}

void ReadTextConfig::OnDestroy() {
    InstanceField::Clear(_instance, this);
}

void ReadTextConfig::Start() {
    // Only the object held in _instance goes on, so any other does not start a load of its own.
    if (!InstanceField::Holds(_instance, this)) return;
    SystemLanguage = DeviceLanguage::Chinese;
    SaveAndReadLauge(DeviceLanguage::Chinese);
    StartCoroutine("LoadJson", LoadJson());
}

std::string ReadTextConfig::FileOf(DeviceLanguage language) {
    switch (language) {
        case DeviceLanguage::Korean:
        case DeviceLanguage::Portuguese:
        case DeviceLanguage::Spanish:
        case DeviceLanguage::French:
        case DeviceLanguage::German:
            return "TextFlieDataSpe.json";
        default:
            return "TextFlieData.json";
    }
}

int ReadTextConfig::CodeOf(DeviceLanguage language) {
    switch (language) {
        case DeviceLanguage::Chinese:
        case DeviceLanguage::ChineseSimplified:
        case DeviceLanguage::ChineseTraditional:
            return 1;
        case DeviceLanguage::English:
            return 2;
        case DeviceLanguage::German:
            return 3;
        case DeviceLanguage::French:
            return 4;
        case DeviceLanguage::Korean:
            return 5;
        case DeviceLanguage::Portuguese:
            return 6;
        case DeviceLanguage::Spanish:
            return 7;
        case DeviceLanguage::Italian:
            return 8;
        case DeviceLanguage::Japanese:
            return 9;
        // Languages not listed share the code of English, matching ColumnOf, which falls back to
        // the English column.
        default:
            return 2;
    }
}

// The reference points into row and is valid only as long as row lives; LoadJson copies the text
// into the map at once.
const std::string& ReadTextConfig::ColumnOf(const DataStruct::TextFileStruct& row,
                                            DeviceLanguage language) {
    switch (language) {
        case DeviceLanguage::Chinese:
        case DeviceLanguage::ChineseSimplified:
        case DeviceLanguage::ChineseTraditional:
            return row.Che;
        case DeviceLanguage::German:
            return row.Ger;
        case DeviceLanguage::French:
            return row.Fre;
        case DeviceLanguage::Korean:
            return row.Kor;
        case DeviceLanguage::Portuguese:
            return row.Por;
        case DeviceLanguage::Spanish:
            return row.Spa;
        case DeviceLanguage::Italian:
            return row.Ita;
        case DeviceLanguage::Japanese:
            return row.Jap;
        default:
            return row.Eng;
    }
}

void ReadTextConfig::SaveAndReadLauge(DeviceLanguage language) {
    int code = (language == DeviceLanguage::ChineseTraditional ||
                SystemLanguage == DeviceLanguage::Chinese ||
                SystemLanguage == DeviceLanguage::ChineseSimplified)
                   ? 1
                   : CodeOf(language);
    // Without a player data object the code is not passed on. LoadJson calls this method again
    // once the texts are in.
    if (PlayerDataManage::_instance) PlayerDataManage::_instance->LaugeChange(code);
}

void ReadTextConfig::ChangeLauge(DeviceLanguage /*sysytemLanuage*/) {}

bool ReadTextConfig::HasText(const std::string& Type, const std::string& Key) const {
    // Looking up with find, not with brackets, keeps a query from creating an empty section.
    // Unlike GetTextLanguage, a miss here is not logged.
    auto section = TextDic.find(Type);
    return section != TextDic.end() && section->second.count(Key) != 0;
}

std::string ReadTextConfig::GetTextLanguage(const std::string& Type, const std::string& Key) const {
    auto section = TextDic.find(Type);
    if (section != TextDic.end()) {
        auto text = section->second.find(Key);
        if (text != section->second.end()) return text->second;
    }
    engine::Debug::LogError("ReadTextConfig: no text of type \"" + Type + "\" and key \"" + Key +
                            "\"" + (loaded_ ? "" : " (the table is still loading)"));
    // The caller gets a visible placeholder instead of an empty text or an exception.
    return Key;
}

engine::Routine ReadTextConfig::LoadJson() {
    std::string file = FileOf(SystemLanguage);
    // The path is only recorded here; the load below goes by the bare file name.
    FilePath = engine::Application::Platform() == engine::RuntimePlatform::IPhonePlayer
                   ? "file://" + engine::Application::StreamingAssetsPath() + "/" + file
                   : engine::Application::StreamingAssetsPath() + "/" + file;
    // The table arrives like a web request: on a later frame.
    auto text = engine::Resources::LoadStreamingText(file);
    co_await engine::NextFrame{};
    // Tested after the wait, so a missing file is also reported a frame later. TextDic then stays
    // as it was.
    if (!text) {
        engine::Debug::LogError("ReadTextConfig: " + file + " cannot be read");
        co_return;
    }
    textValue = *text;
    // A parse error ends the routine before any row is added, so lookups go on returning their
    // keys.
    try {
        textFileClass =
            engine::json::FromJson<DataStruct::TextFileClass>(engine::json::Parse(textValue));
    } catch (const engine::json::JsonError& e) {
        engine::Debug::LogError("ReadTextConfig: " + file + ": " + e.what());
        co_return;
    }
    for (size_t i = 0; i < textFileClass.TextFlieData.size(); ++i) {
        const auto& row = textFileClass.TextFlieData[i];
        // The section is created by its first row. Keys need to be unique only within a type, so
        // two types may use the same key.
        auto& section = TextDic[row.Type];
        // The first row wins: if rows 4 and 9 share type and key, the text of row 4 stays and the
        // log names row 9.
        if (!section.emplace(row.KEY, ColumnOf(row, SystemLanguage)).second)
            engine::Debug::LogError("ReadTextConfig: " + file + ": row " + std::to_string(i) +
                                    " repeats type \"" + row.Type + "\" and key \"" + row.KEY +
                                    "\"; skipped");
    }
    // Set once all rows are in, and before the refresh, so a miss during the refresh is not
    // reported as still loading.
    loaded_ = true;
    SaveAndReadLauge(SystemLanguage);
    // Every screen there is takes the loaded texts.
    DataToLobby::UpdataAllText();
}
