/*
 * Compares serialised text to skip needless writes, and inspects the raw file to tell an empty
 * save from one worth keeping.
 */
#include "economy/save_keeper.h"

#include <filesystem>
#include <fstream>
#include <iterator>

bool SaveKeeper::Save(const engine::json::Json& state) {
    if (!read_ || !WriteReadDJsonData::_instance) {
        engine::Debug::LogError(filename_ + " not saved: it has not been read");
        return false;
    }
    std::string text = engine::json::Dump(state);
    if (held_ && *held_ == text) return true;
    if (!WriteReadDJsonData::_instance->ForceSaveJson(text, filename_)) return false;
    // Updated only after a successful write, so a failed save is tried again next time.
    held_ = std::move(text);
    return true;
}

bool SaveKeeper::HoldsData() const {
    std::string path = WriteReadDJsonData::PathOf(filename_);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return false;
    // Something that is not a plain file is never ours to replace.
    if (!std::filesystem::is_regular_file(path, ec)) return true;
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened counts as data, which keeps Load from marking it as read and
    // Save from overwriting it.
    if (!in) return true;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    return text.find_first_not_of("\r\n") != std::string::npos;
}
