/*
 * Guards one save file with two pieces of state: read_, which Write requires, and written_, the
 * text the file is taken to hold. Read and SetAside both forget written_, so the next Write
 * reaches the file even with the same text.
 */
#include "economy/economy_save_file.h"

#include "data/write_read_d_json_data.h"
#include "engine/log/debug.h"

std::optional<std::string> EconomySaveFile::Read() {
    if (!WriteReadDJsonData::_instance) {
        engine::Debug::LogError(filename_ + " not read: the save-file service is not awake");
        return std::nullopt;
    }
    auto text = WriteReadDJsonData::_instance->LoadJsonFromFile(filename_);
    // Set even when no text came back, so that a first save can be created.
    read_ = true;
    written_.reset();
    return text;
}

bool EconomySaveFile::Write(const std::string& text) {
    if (!read_ || !WriteReadDJsonData::_instance) {
        engine::Debug::LogError(filename_ + " not saved: it has not been read");
        return false;
    }
    if (written_ && *written_ == text) return true;
    if (!WriteReadDJsonData::_instance->ForceSaveJson(text, filename_)) return false;
    written_ = text;
    return true;
}

void EconomySaveFile::SetAside(const std::string& reason) {
    if (WriteReadDJsonData::_instance) WriteReadDJsonData::_instance->SetAside(filename_, reason);
    written_.reset();
}
