// The save-file service: one enciphered JSON text per manager in the persistent-data folder.
// Writes go to a temporary file that is renamed into place, so a crash never leaves half a
// save; a save that cannot be deciphered or parsed is kept aside and its manager starts fresh.
// A folder whose saves were all written under another key is left untouched: the game stops.
#pragma once

#include <optional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/json/json.h"
#include "engine/log/debug.h"

class WriteReadDJsonData : public engine::Behaviour {
  public:
    static engine::Ref<WriteReadDJsonData> _instance;

    // The plain JSON text of a save; none (and a log line) when the file is missing, empty or
    // unreadable.
    std::optional<std::string> LoadJsonFromFile(const std::string& filename);
    // Enciphers the text and replaces the save file with it at once; answers false (and logs
    // an error) when it could not be written.
    bool ForceSaveJson(const std::string& JsonStr, const std::string& filename);

    // Reads a save into a record; none when there is no data. A save whose JSON does not fit
    // the record is kept aside.
    template <class T>
    std::optional<T> LoadRecord(const std::string& filename) {
        auto text = LoadJsonFromFile(filename);
        if (!text || IsEmptySave(filename, *text)) return std::nullopt;
        try {
            return engine::json::FromJson<T>(engine::json::Parse(*text));
        } catch (const engine::json::JsonError& e) {
            SetAside(filename, e.what());
            return std::nullopt;
        }
    }

    // Moves an unreadable save beside itself under a name not yet taken, logs the error and
    // answers the new path (empty when even that failed).
    std::string SetAside(const std::string& filename, const std::string& reason);

    // A save whose JSON text is empty holds no data: logged as an empty file, not as a broken
    // one.
    static bool IsEmptySave(const std::string& filename, const std::string& text);

    // Whether the start was refused because no save of the folder deciphers under the key:
    // then nothing is read, moved aside or written, and the game has been told to quit.
    bool StartRefused() const { return refused_; }
    // Removes the temporary files that a write cut short by a crash left in the folder.
    static void RemoveLeftTemporaries();

    // persistent-data folder + "/" + filename.
    static std::string PathOf(const std::string& filename);
    // Writes a whole file through a temporary file renamed into place; answers an error text,
    // empty on success.
    static std::string WriteWholeFile(const std::string& path, const std::string& content);
    // A save's name must be a plain file name of the data folder.
    static bool IsPlainFileName(const std::string& filename);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    // Refuses the start when the folder holds saves and none of them deciphers under the
    // configured key, while at least one has the form of a cipher text: they were written
    // with another key, and moving them all aside would lose the profile.
    void CheckSaveKey();

    bool refused_ = false;
};
