#include "data/write_read_d_json_data.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string_view>
#include <vector>

#include "data/instance_field.h"
#include "data/rsa_encryption.h"
#include "engine/engine.h"
#include "engine/platform/application.h"

namespace fs = std::filesystem;

engine::Ref<WriteReadDJsonData> WriteReadDJsonData::_instance;

namespace {

constexpr const char* kTemporarySuffix = ".tmp";
constexpr const char* kJournalHeader = "save commit";

WriteReadDJsonData::DiskChangeHook& Hook() {
    static WriteReadDJsonData::DiskChangeHook hook;
    return hook;
}

// Whether the change may be made; answers the refusal as an error text.
std::string Refused(WriteReadDJsonData::DiskChange change, const std::string& path) {
    if (Hook() && !Hook()(change, path)) return "the change was refused";
    return {};
}

bool EndsWith(const std::string& s, std::string_view end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// Whether a deciphered text is JSON text or blank: a wrong key that happens to give valid
// padding gives bytes that are neither.
bool LooksLikeJsonText(std::string_view plain) {
    const size_t first = plain.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return true;
    if (plain[first] != '{' && plain[first] != '[' && plain.substr(first) != "null") return false;
    for (unsigned char c : plain)
        if (c < 0x20 && c != '\t' && c != '\r' && c != '\n') return false;
    return true;
}

// A save file's text without a byte-order mark and the white space around it; none when the
// file cannot be opened.
std::optional<std::string> ReadSaveText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return std::string();
    size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Flushes a folder's own entries, so that a file renamed into it stays there after a power
// loss. A file system that cannot flush folders is no error.
std::string SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return {};
    std::string err;
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) err = std::strerror(errno);
    ::close(fd);
    return err;
}

std::string DataFolder() {
    return engine::Application::PersistentDataPath();
}

// Writes a whole file in place and flushes it to the disk; a file cut short is removed.
std::string WriteFlushed(const std::string& path, const std::string& content) {
    if (std::string refused = Refused(WriteReadDJsonData::DiskChange::Write, path);
        !refused.empty())
        return refused;
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    const char* p = content.data();
    size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            std::string err = std::strerror(errno);
            ::close(fd);
            ::unlink(path.c_str());
            return err;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    // The file is closed whether or not its flush succeeded.
    std::string err;
    if (::fsync(fd) != 0) err = std::strerror(errno);
    if (::close(fd) != 0 && err.empty()) err = std::strerror(errno);
    if (!err.empty()) ::unlink(path.c_str());
    return err;
}

std::string Rename(const std::string& from, const std::string& to) {
    if (std::string refused = Refused(WriteReadDJsonData::DiskChange::Rename, to); !refused.empty())
        return refused;
    if (::rename(from.c_str(), to.c_str()) != 0) return std::strerror(errno);
    return {};
}

std::string Remove(const std::string& path) {
    if (std::string refused = Refused(WriteReadDJsonData::DiskChange::Remove, path);
        !refused.empty())
        return refused;
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return std::strerror(errno);
    return {};
}

// The names of the service's own files, which no save may take.
bool IsServiceFile(const std::string& name) {
    return name == WriteReadDJsonData::kJournalName ||
           EndsWith(name, WriteReadDJsonData::kNewSuffix) || EndsWith(name, kTemporarySuffix);
}

// The journal: a header, the file names of the commit one a line, and a closing line with
// their count. Only a journal with all of them names a commit whose new files are all written.
std::string JournalText(const std::map<std::string, std::string>& saves) {
    std::string text = std::string(kJournalHeader) + "\n";
    for (const auto& [name, json] : saves) text += name + "\n";
    return text + "end " + std::to_string(saves.size()) + "\n";
}

struct Journal {
    enum class Kind { Complete, Unfinished, Refused } kind = Kind::Unfinished;
    std::vector<std::string> files;
    std::string refusedName;  // a name that is no plain file name of the folder
};

Journal ReadJournal(const std::string& path) {
    Journal j;
    std::ifstream file(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    if (text.empty()) return j;
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    if (lines.empty() || lines.front() != kJournalHeader) return j;
    const bool ended =
        text.back() == '\n' && lines.size() >= 2 && lines.back().rfind("end ", 0) == 0;
    const size_t names = ended ? lines.size() - 2 : lines.size() - 1;
    for (size_t i = 1; i <= names; ++i) {
        const std::string& name = lines[i];
        // A name that could reach outside the folder, or one of the service's own files,
        // refuses the whole journal: it was not written by a commit.
        if (!WriteReadDJsonData::IsPlainFileName(name) || IsServiceFile(name)) {
            j.kind = Journal::Kind::Refused;
            j.refusedName = name;
            return j;
        }
        j.files.push_back(name);
    }
    if (ended && !j.files.empty() && lines.back() == "end " + std::to_string(j.files.size()) &&
        std::set<std::string>(j.files.begin(), j.files.end()).size() == j.files.size())
        j.kind = Journal::Kind::Complete;
    return j;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

// Commits what the frame saved at its end and when the scene changes, after the destruction
// of what the frame destroyed (whose saves go with it).
class SaveCommitPoints final : public engine::System {
  public:
    void OnFrameEnd() override { Commit(); }
    void OnSceneUnloaded() override { Commit(); }

  private:
    static void Commit() {
        if (WriteReadDJsonData* service = WriteReadDJsonData::_instance.Get())
            service->CommitSaves();
    }
};

}  // namespace

void WriteReadDJsonData::SetDiskChangeHook(DiskChangeHook hook) {
    Hook() = std::move(hook);
}

void WriteReadDJsonData::Awake() {
    if (!InstanceField::Publish(_instance, this)) return;
    engine::Engine::Current().GetSystem<SaveCommitPoints>();
    CheckSaveKey();
    if (refused_) return;
    // A commit cut short is settled before the temporaries go and before any manager reads.
    SettleJournal();
    RemoveLeftTemporaries();
}

void WriteReadDJsonData::CheckSaveKey() {
    const std::string& folder = engine::Application::PersistentDataPath();
    std::error_code ec;
    int saves = 0;
    bool cipherText = false;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        std::error_code kind;
        if (!EndsWith(name, ".json") || !it->is_regular_file(kind)) continue;
        auto text = ReadSaveText(it->path().string());
        if (!text || text->empty()) continue;
        ++saves;
        try {
            // One save that opens as JSON text under the key shows the key is right, even when
            // its text is damaged further in.
            if (LooksLikeJsonText(RSAEncryption::Decipher(*text))) return;
        } catch (const RSAEncryption::CipherError&) {
        }
        cipherText = cipherText || RSAEncryption::IsCipherText(*text);
    }
    // Text that is no cipher text at all is damage, not a key; it goes aside as any other.
    if (saves == 0 || !cipherText) return;
    refused_ = true;
    std::string which = saves == 1
                            ? "its save file does not decipher"
                            : "none of its " + std::to_string(saves) + " save files deciphers";
    engine::Debug::LogError("the saves in " + folder + " were written with another key: " + which +
                            " under the configured key. The game stops and leaves every save file "
                            "as it is. Set the key they were written with in the setting " +
                            RSAEncryption::kKeySetting +
                            " (when it is unset the shipped key is used), or move the " +
                            "saves out of the folder to start a new profile.");
    engine::Application::Quit();
}

namespace {

// The plain files of the folder whose names end so.
std::vector<fs::path> FilesEndingWith(std::string_view suffix) {
    std::error_code ec;
    std::vector<fs::path> found;
    for (fs::directory_iterator it(DataFolder(), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code kind;
        if (EndsWith(it->path().filename().string(), suffix) && it->is_regular_file(kind))
            found.push_back(it->path());
    }
    return found;
}

void RemoveLeft(std::string_view suffix, const char* why) {
    for (const fs::path& p : FilesEndingWith(suffix)) {
        if (std::string err = Remove(p.string()); err.empty())
            engine::Debug::Log("removed " + p.filename().string() + ", left by " + why);
        else
            engine::Debug::LogError("cannot remove " + p.filename().string() + ": " + err);
    }
}

}  // namespace

void WriteReadDJsonData::RemoveLeftTemporaries() {
    // Only a write that never finished leaves one: the save it was to replace is intact.
    RemoveLeft(kTemporarySuffix, "a write cut short");
}

bool WriteReadDJsonData::SettleJournal() {
    const std::string journal = PathOf(kJournalName);
    std::error_code ec;
    if (fs::is_regular_file(journal, ec)) {
        const Journal j = ReadJournal(journal);
        if (j.kind == Journal::Kind::Complete) unfinished_.insert(j.files.begin(), j.files.end());
        switch (j.kind) {
            case Journal::Kind::Complete: {
                // Each new file not yet renamed is; one already renamed is in place.
                for (const std::string& name : j.files) {
                    const std::string path = PathOf(name);
                    if (!fs::is_regular_file(path + kNewSuffix, ec)) continue;
                    if (std::string err = Rename(path + kNewSuffix, path); !err.empty()) {
                        engine::Debug::LogError("the save commit of " + Joined(j.files) +
                                                " cannot be finished: " + name + ": " + err);
                        return false;
                    }
                }
                if (std::string err = SyncFolder(DataFolder()); !err.empty()) {
                    engine::Debug::LogError("the save commit of " + Joined(j.files) +
                                            " cannot be flushed: " + err);
                    return false;
                }
                engine::Debug::Log("finished the save commit of " + Joined(j.files) +
                                   ", cut short before");
                break;
            }
            case Journal::Kind::Unfinished:
                engine::Debug::Log(
                    "dropped a save commit cut short before its journal was "
                    "complete; the saves stay as they were before it");
                break;
            case Journal::Kind::Refused:
                engine::Debug::LogError(std::string(kJournalName) + " names \"" + j.refusedName +
                                        "\", no save file of the data folder: refused, the "
                                        "saves stay as they are");
                break;
        }
        if (std::string err = Remove(journal); !err.empty()) {
            engine::Debug::LogError("cannot remove " + std::string(kJournalName) + ": " + err);
            return false;
        }
        if (std::string err = SyncFolder(DataFolder()); !err.empty()) {
            engine::Debug::LogError("cannot flush the data folder: " + err);
            return false;
        }
    }
    unfinished_.clear();
    // New files no complete journal names belong to a commit that never was.
    RemoveLeft(kNewSuffix, "a save commit cut short");
    return true;
}

bool WriteReadDJsonData::IsEmptySave(const std::string& filename, const std::string& text) {
    if (!IsBlank(text)) return false;
    engine::Debug::Log(filename + "文件内无数据");
    return true;
}

void WriteReadDJsonData::OnDestroy() {
    // What was saved since the last frame's end lands before the service goes.
    if (InstanceField::Holds(_instance, this)) CommitSaves();
    InstanceField::Clear(_instance, this);
}

bool WriteReadDJsonData::IsPlainFileName(const std::string& filename) {
    if (filename.empty() || filename == "." || filename == "..") return false;
    return filename.find_first_of("/\\") == std::string::npos &&
           filename.find('\0') == std::string::npos;
}

std::string WriteReadDJsonData::PathOf(const std::string& filename) {
    return engine::Application::PersistentDataPath() + "/" + filename;
}

std::optional<std::string> WriteReadDJsonData::LoadJsonFromFile(const std::string& filename) {
    if (!IsPlainFileName(filename)) {
        engine::Debug::LogError("save file name refused: \"" + filename + "\"");
        return std::nullopt;
    }
    // Saves written under another key are not read: the game is stopping.
    if (refused_) return std::nullopt;
    if (auto saved = pending_.find(filename); saved != pending_.end()) {
        engine::Debug::Log(filename + "数据读取成功");
        return saved->second;
    }
    std::string path = PathOf(filename);
    std::error_code ec;
    // A file of a commit that could not be finished reads as the commit wrote it.
    if (unfinished_.count(filename) && fs::is_regular_file(path + kNewSuffix, ec))
        path += kNewSuffix;
    if (!fs::is_regular_file(path, ec)) {
        engine::Debug::Log("文件不存在");
        return std::nullopt;
    }
    auto read = ReadSaveText(path);
    if (!read) {
        SetAside(filename, "the file cannot be opened");
        return std::nullopt;
    }
    std::string text = std::move(*read);
    if (text.empty()) {
        engine::Debug::Log(filename + "文件内无数据");
        return std::nullopt;
    }
    std::string plain;
    try {
        plain = RSAEncryption::Decipher(text);
    } catch (const RSAEncryption::CipherError& e) {
        SetAside(filename, e.what());
        return std::nullopt;
    }
    engine::Debug::Log(filename + "数据读取成功");
    return plain;
}

bool WriteReadDJsonData::ForceSaveJson(const std::string& JsonStr, const std::string& filename) {
    if (!IsPlainFileName(filename) || IsServiceFile(filename)) {
        engine::Debug::LogError("save file name refused: \"" + filename + "\"");
        return false;
    }
    if (refused_) return false;
    pending_[filename] = JsonStr;
    return true;
}

bool WriteReadDJsonData::CommitSaves() {
    if (pending_.empty()) return true;
    std::map<std::string, std::string> saves;
    saves.swap(pending_);
    std::string error;
    // An earlier commit is finished first: no new file may go beside its journal.
    if (!unfinished_.empty() && !SettleJournal())
        error = "an earlier save commit is still unfinished";
    if (error.empty()) {
        if (saves.size() == 1)
            error = WriteWholeFile(PathOf(saves.begin()->first),
                                   RSAEncryption::Encrypt(saves.begin()->second));
        else
            error = CommitTogether(saves);
    }
    for (const auto& [name, json] : saves) {
        if (error.empty())
            engine::Debug::Log("保存文件成功:" + PathOf(name));
        else
            engine::Debug::LogError("保存文件失败:" + PathOf(name) + ": " + error);
    }
    return error.empty();
}

std::string WriteReadDJsonData::CommitTogether(const std::map<std::string, std::string>& saves) {
    // Every new file is written and flushed beside its old one; any failure until the journal
    // is in place removes them and leaves every old file as it was.
    std::vector<std::string> written;
    auto dropNew = [&](const std::string& why) {
        for (const std::string& path : written) Remove(path);
        return why;
    };
    const std::string journal = PathOf(kJournalName);
    std::error_code ec;
    if (fs::exists(journal, ec)) return "the journal of an earlier save commit is in the way";
    for (const auto& [name, json] : saves) {
        const std::string path = PathOf(name) + kNewSuffix;
        if (std::string err = WriteFlushed(path, RSAEncryption::Encrypt(json)); !err.empty())
            return dropNew(err);
        written.push_back(path);
    }
    // The journal lands whole (through its own temporary file) with the folder flushed: from
    // then on the commit holds, and a start finishes it when this one cannot.
    if (std::string err = WriteWholeFile(journal, JournalText(saves)); !err.empty()) {
        std::error_code gone;
        if (fs::exists(journal, gone)) {
            for (const auto& [name, json] : saves) unfinished_.insert(name);
            return err + "; the commit is finished at the next start";
        }
        return dropNew(err);
    }
    for (const auto& [name, json] : saves) {
        const std::string path = PathOf(name);
        if (std::string err = Rename(path + kNewSuffix, path); !err.empty()) {
            for (const auto& [name, json] : saves) unfinished_.insert(name);
            return err + "; the commit is finished at the next start";
        }
    }
    std::string err = SyncFolder(DataFolder());
    if (err.empty()) err = Remove(journal);
    if (err.empty()) err = SyncFolder(DataFolder());
    if (!err.empty()) {
        for (const auto& [name, json] : saves) unfinished_.insert(name);
        return err + "; the commit is finished at the next start";
    }
    return {};
}

std::string WriteReadDJsonData::WriteWholeFile(const std::string& path,
                                               const std::string& content) {
    std::string temp = path + kTemporarySuffix;
    if (std::string err = WriteFlushed(temp, content); !err.empty()) return err;
    if (std::string err = Rename(temp, path); !err.empty()) {
        Remove(temp);
        return err;
    }
    return SyncFolder(fs::path(path).parent_path());
}

std::string WriteReadDJsonData::SetAside(const std::string& filename, const std::string& reason) {
    if (refused_) return {};
    // A text saved and not yet committed is dropped; the file stays as it was written.
    if (pending_.erase(filename) > 0) {
        engine::Debug::LogError(filename + " cannot be read (" + reason +
                                "); its last save is dropped");
        return {};
    }
    std::string path = PathOf(filename);
    std::string aside = path + ".unreadable";
    std::error_code ec;
    for (int n = 2; fs::exists(aside, ec); ++n) aside = path + ".unreadable-" + std::to_string(n);
    if (std::string err = Rename(path, aside); !err.empty()) {
        engine::Debug::LogError(filename + " cannot be read (" + reason +
                                ") nor moved aside: " + err);
        return {};
    }
    engine::Debug::LogError(filename + " cannot be read (" + reason + "); kept as " +
                            fs::path(aside).filename().string() + ", starting fresh");
    return aside;
}
