/*
 * Keeps one guide step in memory and in a plain JSON file. Awake publishes the instance, makes
 * sure the file exists and reads the step from it. Later changes go through SetGuideStep, which
 * fills the record before SaveData writes it and copies its step back to Setp.
 */
#include "data/guide_data.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/instance_field.h"
#include "data/write_read_d_json_data.h"
#include "engine/input/input.h"
#include "engine/log/debug.h"
#include "engine/platform/application.h"

namespace fs = std::filesystem;

engine::Ref<GuideData> GuideData::_instence;

void GuideData::Awake() {
    // A duplicate must stop here, before it touches the file the live instance uses.
    if (!InstanceField::Publish(_instence, this)) return;
    jsonName = InitJsonFile("GuideData");
    try {
        Setp = ReadJsonData(jsonName).GuideStep;
    } catch (const std::exception& e) {
        // Keep the unreadable file aside and begin again from step 0.
        std::error_code ec;
        std::string aside = jsonName + ".unreadable";
        // Looks for a free name so that an earlier copy is not replaced: ".unreadable", then
        // ".unreadable-2", then ".unreadable-3".
        for (int n = 2; fs::exists(aside, ec); ++n)
            aside = jsonName + ".unreadable-" + std::to_string(n);
        fs::rename(jsonName, aside, ec);
        engine::Debug::LogError("GuideData.Json cannot be read (" + std::string(e.what()) +
                                "); kept as " + fs::path(aside).filename().string() +
                                ", starting fresh");
        // After a successful rename the path is free, so this call creates a new file with step 0.
        if (!ec) jsonName = InitJsonFile("GuideData");
        Setp = 0;
    }
}

void GuideData::OnDestroy() {
    InstanceField::Clear(_instence, this);
}

void GuideData::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::X)) SetGuideStep(Setp);
}

std::string GuideData::ToText(const GuideStruct& guideStruct) {
    return engine::json::ToJson(guideStruct).dump(4);
}

std::string GuideData::InitJsonFile(const std::string& JsonName) {
    std::string path = engine::Application::PersistentDataPath() + "/" + JsonName + ".Json";
    std::error_code ec;
    // A folder of saves under another key is left as it is while the game stops.
    bool refused = WriteReadDJsonData::_instance && WriteReadDJsonData::_instance->StartRefused();
    if (!refused && !fs::exists(path, ec)) {
        _guideStruct = GuideStruct{};
        std::string error = WriteReadDJsonData::WriteWholeFile(path, ToText(_guideStruct));
        if (!error.empty()) engine::Debug::LogError("GuideData.Json not written: " + error);
    }
    return path;
}

GuideStruct GuideData::ReadJsonData(const std::string& JsonFilePath) {
    // A file that cannot be opened raises nothing here; it just gives empty text to Parse.
    std::ifstream in(JsonFilePath, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return engine::json::FromJson<GuideStruct>(engine::json::Parse(ss.str()));
}

void GuideData::WriteJsonData(const GuideStruct& guideStruct, const std::string& JsonFilePath) {
    std::error_code ec;
    if (!fs::exists(JsonFilePath, ec)) return;
    std::string error = WriteReadDJsonData::WriteWholeFile(JsonFilePath, ToText(guideStruct));
    if (!error.empty()) engine::Debug::LogError("GuideData.Json not written: " + error);
}

void GuideData::SaveData() {
    // Writes _guideStruct, not Setp. Awake loads Setp alone, so with 5 in the file _guideStruct
    // still holds 0 until SetGuideStep replaces it; saving before that would store 0.
    WriteJsonData(_guideStruct, jsonName);
    // Runs whether or not the write succeeded, so the held step can be ahead of the file.
    Setp = _guideStruct.GuideStep;
}

void GuideData::SetGuideStep(int step) {
    _guideStruct = GuideStruct{step};
    SaveData();
}
