#include "data/write_read_d_json_data.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/instance_field.h"
#include "data/rsa_encryption.h"
#include "engine/platform/application.h"

namespace fs = std::filesystem;

engine::Ref<WriteReadDJsonData> WriteReadDJsonData::_instance;

void WriteReadDJsonData::Awake() {
    InstanceField::Publish(_instance, this);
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
    std::string path = PathOf(filename);
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        engine::Debug::Log("文件不存在");
        return std::nullopt;
    }
    std::string text;
    {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            SetAside(filename, "the file cannot be opened");
            return std::nullopt;
        }
        std::ostringstream ss;
        ss << in.rdbuf();
        text = ss.str();
    }
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
        static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF)
        text.erase(0, 3);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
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
    std::string temp = path + ".tmp";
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
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        std::string err = std::strerror(errno);
        ::unlink(temp.c_str());
        return err;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        std::string err = std::strerror(errno);
        ::unlink(temp.c_str());
        return err;
    }
    return {};
}

std::string WriteReadDJsonData::SetAside(const std::string& filename, const std::string& reason) {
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
