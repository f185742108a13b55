// The save-file service: one enciphered JSON text per manager in the persistent-data folder.
// The saves of one frame land together or not at all: they are collected and committed when
// the frame ends (or the scene changes, or the service goes), one file through a temporary file
// renamed into place, several through a journal that a start rolls forward when it is complete
// and drops with its new files when it is not. A save that cannot be deciphered or parsed is
// kept aside and its manager starts fresh. A folder whose saves were all written under another
// key is left untouched: the game stops.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/json/json.h"
#include "engine/log/debug.h"

class WriteReadDJsonData : public engine::Behaviour {
  public:
    static engine::Ref<WriteReadDJsonData> _instance;

    // The journal of a commit of several files, and the suffix of the new files it names.
    static constexpr const char* kJournalName = "SaveCommit.journal";
    static constexpr const char* kNewSuffix = ".new";

    // The plain JSON text of a save; none (and a log line) when the file is missing, empty or
    // unreadable. A save not yet committed reads as it was last saved.
    std::optional<std::string> LoadJsonFromFile(const std::string& filename);
    // Takes the text to replace the save file with at the next commit, together with every
    // other save until then (a second save of the file replaces the first); answers false (and
    // logs an error) when the save is refused. Each file of a commit is logged as written or
    // failed when the commit is done.
    bool ForceSaveJson(const std::string& JsonStr, const std::string& filename);
    // Writes the saves taken since the last commit, all of them or none: the old files stay
    // whole until every new one is safely beside them. Answers false when the commit failed.
    // Runs at each frame's end, when the scene changes and when the service goes.
    bool CommitSaves();
    bool HasPendingSaves() const { return !pending_.empty(); }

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

    // The changes the service makes to the data folder.
    enum class DiskChange { Write, Rename, Remove };
    // A test's stand-in for the process dying at a chosen moment: the hook sees every change
    // before it is made (the path written, renamed or removed) and answers whether it may be
    // made; a refused change fails as a full disk would. None: every change is made.
    using DiskChangeHook = std::function<bool(DiskChange change, const std::string& path)>;
    static void SetDiskChangeHook(DiskChangeHook hook);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    // Refuses the start when the folder holds saves and none of them deciphers under the
    // configured key, while at least one has the form of a cipher text: they were written
    // with another key, and moving them all aside would lose the profile.
    void CheckSaveKey();

    // Finishes a commit that a crash cut short: a complete journal's new files are renamed into
    // place, an unfinished journal is dropped with every new file. Answers false when a
    // complete commit could not be finished: its journal stays for the next try, and its files
    // read as the commit wrote them meanwhile.
    bool SettleJournal();
    // Writes several saves through the journal; answers an error text, empty on success.
    std::string CommitTogether(const std::map<std::string, std::string>& saves);

    bool refused_ = false;
    // Saves taken and not yet committed: file name -> plain JSON text.
    std::map<std::string, std::string> pending_;
    // The files of a commit whose journal is complete but which could not be finished: it is
    // finished before any other commit, or else none is made.
    std::set<std::string> unfinished_;
};
