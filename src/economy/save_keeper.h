// The tie between a manager and its save file: the file is written only after it has been
// read, and only when the text to write differs from what the file already holds.
#pragma once

#include <optional>
#include <string>

#include "data/write_read_d_json_data.h"
#include "engine/json/json.h"

class SaveKeeper {
  public:
    explicit SaveKeeper(std::string filename) : filename_(std::move(filename)) {}

    // Reads the save into a record: none when the file is missing, empty or unreadable (an
    // unreadable file is set aside by the save service). The file counts as read unless it is
    // still in place with data that could not be taken in.
    template <class T>
    std::optional<T> Load() {
        read_ = false;
        held_.reset();
        auto* service = WriteReadDJsonData::_instance.Get();
        if (!service) {
            engine::Debug::LogError(filename_ + " not read: the save-file service is not awake");
            return std::nullopt;
        }
        std::optional<T> record = service->LoadRecord<T>(filename_);
        read_ = record.has_value() || !HoldsData();
        if (!read_)
            engine::Debug::LogError(filename_ + " could not be read nor moved aside; it is kept");
        return record;
    }

    // The state that the file now holds, in the text Save would write for it.
    void Remember(const engine::json::Json& state) { held_ = engine::json::Dump(state); }

    // Writes the state when the file has been read and does not hold it already; answers
    // whether the file holds the state afterwards.
    bool Save(const engine::json::Json& state);

    bool IsRead() const { return read_; }
    const std::string& FileName() const { return filename_; }

  private:
    // Whether the file is in place with data (anything but a byte-order mark and line ends).
    bool HoldsData() const;

    std::string filename_;
    bool read_ = false;
    std::optional<std::string> held_;  // the text last read from or written to the file
};
