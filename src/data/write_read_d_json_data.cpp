#include "data/write_read_d_json_data.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

#include "data/instance_field.h"
#include "data/rsa_encryption.h"
#include "engine/platform/application.h"

namespace fs = std::filesystem;

engine::Ref<WriteReadDJsonData> WriteReadDJsonData::_instance;

namespace {

constexpr const char* kTemporarySuffix = ".tmp";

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

}  // namespace

void WriteReadDJsonData::Awake() {
    if (!InstanceField::Publish(_instance, this)) return;
    CheckSaveKey();
    if (!refused_) RemoveLeftTemporaries();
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

void WriteReadDJsonData::RemoveLeftTemporaries() {
    const std::string& folder = engine::Application::PersistentDataPath();
    std::error_code ec;
    std::vector<fs::path> left;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code kind;
        if (EndsWith(it->path().filename().string(), kTemporarySuffix) && it->is_regular_file(kind))
            left.push_back(it->path());
    }
    for (const fs::path& p : left) {
        std::error_code rm;
        // Only a write that never finished leaves one: the save it was to replace is intact.
        if (fs::remove(p, rm))
            engine::Debug::Log("removed " + p.filename().string() + ", left by a write cut short");
        else if (rm)
            engine::Debug::LogError("cannot remove " + p.filename().string() + ": " + rm.message());
    }
}

bool WriteReadDJsonData::IsEmptySave(const std::string& filename, const std::string& text) {
    if (!IsBlank(text)) return false;
    engine::Debug::Log(filename + "文件内无数据");
    return true;
}

void WriteReadDJsonData::OnDestroy() {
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
    std::string path = PathOf(filename);
    std::error_code ec;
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
    if (!IsPlainFileName(filename)) {
        engine::Debug::LogError("save file name refused: \"" + filename + "\"");
        return false;
    }
    if (refused_) return false;
    std::string path = PathOf(filename);
    std::string error = WriteWholeFile(path, RSAEncryption::Encrypt(JsonStr));
    if (!error.empty()) {
        engine::Debug::LogError("保存文件失败:" + path + ": " + error);
        return false;
    }
    engine::Debug::Log("保存文件成功:" + path);
    return true;
}

std::string WriteReadDJsonData::WriteWholeFile(const std::string& path,
                                               const std::string& content) {
    std::string temp = path + kTemporarySuffix;
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    const char* p = content.data();
    size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            std::string err = std::strerror(errno);
            ::close(fd);
            ::unlink(temp.c_str());
            return err;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    // The file is closed whether or not its flush succeeded.
    std::string err;
    if (::fsync(fd) != 0) err = std::strerror(errno);
    if (::close(fd) != 0 && err.empty()) err = std::strerror(errno);
    if (!err.empty()) {
        ::unlink(temp.c_str());
        return err;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        err = std::strerror(errno);
        ::unlink(temp.c_str());
        return err;
    }
    return SyncFolder(fs::path(path).parent_path());
}

std::string WriteReadDJsonData::SetAside(const std::string& filename, const std::string& reason) {
    if (refused_) return {};
    std::string path = PathOf(filename);
    std::string aside = path + ".unreadable";
    std::error_code ec;
    for (int n = 2; fs::exists(aside, ec); ++n) aside = path + ".unreadable-" + std::to_string(n);
    fs::rename(path, aside, ec);
    if (ec) {
        engine::Debug::LogError(filename + " cannot be read (" + reason +
                                ") nor moved aside: " + ec.message());
        return {};
    }
    engine::Debug::LogError(filename + " cannot be read (" + reason + "); kept as " +
                            fs::path(aside).filename().string() + ", starting fresh");
    return aside;
}
