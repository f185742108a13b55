#include "data/manager_save_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "data/write_read_d_json_data.h"
#include "engine/log/debug.h"

std::optional<std::string> ManagerSaveFile::Read() {
    if (!WriteReadDJsonData::_instance) {
        engine::Debug::LogError(filename_ + " not read: the save-file service is not awake");
        return std::nullopt;
    }
    // Saves of another key stay as they are and nothing replaces them.
    if (WriteReadDJsonData::_instance->StartRefused()) return std::nullopt;
    auto text = WriteReadDJsonData::_instance->LoadJsonFromFile(filename_);
    read_ = true;
    if (text && WriteReadDJsonData::IsEmptySave(filename_, *text)) return std::nullopt;
    if (!text) NoteNothingTakenIn();
    return text;
}

bool ManagerSaveFile::Write(const std::string& text) {
    if (WriteReadDJsonData::_instance && WriteReadDJsonData::_instance->StartRefused())
        return false;
    if (!read_ || !WriteReadDJsonData::_instance) {
        engine::Debug::LogError(filename_ + " not saved: it has not been read");
        return false;
    }
    return WriteReadDJsonData::_instance->ForceSaveJson(text, filename_);
}

void ManagerSaveFile::SetAside(const std::string& reason) {
    if (WriteReadDJsonData::_instance) WriteReadDJsonData::_instance->SetAside(filename_, reason);
    NoteNothingTakenIn();
}

void ManagerSaveFile::NoteNothingTakenIn() {
    // A file that could be neither read nor moved aside is kept: nothing may replace it.
    read_ = !HoldsData();
    if (!read_)
        engine::Debug::LogError(filename_ + " could not be read nor moved aside; it is kept");
}

bool ManagerSaveFile::HoldsData() const {
    std::string path = WriteReadDJsonData::PathOf(filename_);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return false;
    // Something that is not a plain file is never ours to replace.
    if (!std::filesystem::is_regular_file(path, ec)) return true;
    std::ifstream in(path, std::ios::binary);
    if (!in) return true;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    return text.find_first_not_of("\r\n") != std::string::npos;
}
