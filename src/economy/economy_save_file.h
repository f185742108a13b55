// One reward manager's save file through the save service. Nothing is written before the file
// has been read, and a text equal to what the file already holds is not written again.
#pragma once

#include <optional>
#include <string>

class EconomySaveFile {
  public:
    explicit EconomySaveFile(std::string filename) : filename_(std::move(filename)) {}

    // The plain text of the save; none when it is missing, empty or unreadable. Afterwards the
    // file counts as read, unless the save service is not awake.
    std::optional<std::string> Read();
    // What the file holds now: the text of the state just loaded.
    void Remember(std::string text) { written_ = std::move(text); }
    // Writes the text unless the file holds it already; answers false when it was refused or
    // failed (a later write tries again).
    bool Write(const std::string& text);
    // Moves an unparsable save aside so that a fresh one does not overwrite it.
    void SetAside(const std::string& reason);

    bool IsRead() const { return read_; }
    const std::string& Filename() const { return filename_; }

  private:
    std::string filename_;
    std::optional<std::string> written_;
    bool read_ = false;
};
