// One manager's save file through the save service. Nothing is written before the file
// has been read; after that every save is written, whether or not its text changed.
#pragma once

#include <optional>
#include <string>

#include "engine/json/json.h"

class ManagerSaveFile {
  public:
    explicit ManagerSaveFile(std::string filename) : filename_(std::move(filename)) {}

    // The plain text of the save; none when it is missing, empty or unreadable. Afterwards the
    // file counts as read, unless the save service is not awake or the file is still in place
    // with data that could not be taken in.
    std::optional<std::string> Read();
    // The save read into a record; none as Read, or when its JSON does not fit the record (the
    // file is then set aside).
    template <class T>
    std::optional<T> ReadRecord() {
        auto text = Read();
        if (!text) return std::nullopt;
        try {
            return engine::json::FromJson<T>(engine::json::Parse(*text));
        } catch (const engine::json::JsonError& e) {
            SetAside(e.what());
            return std::nullopt;
        }
    }
    // Saves the text, written with the rest of the frame's saves when the frame ends; answers
    // false when it was refused (a later save tries again).
    bool Write(const std::string& text);
    // Moves an unparsable save aside so that a fresh one does not overwrite it.
    void SetAside(const std::string& reason);

    bool IsRead() const { return read_; }
    const std::string& Filename() const { return filename_; }

  private:
    // Whether the file is in place with data (anything but a byte-order mark and line ends).
    bool HoldsData() const;
    // After a read that took nothing in, the file counts as read only when it holds no data.
    void NoteNothingTakenIn();

    std::string filename_;
    bool read_ = false;
};
