// What every fuzz target shares: libFuzzer's entry point, which the replay program calls too,
// and the way a target reports a broken rule of the game (an abort the fuzzer keeps as a
// crash input).
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

[[noreturn]] inline void Broken(const std::string& rule) {
    std::fprintf(stderr, "fuzz finding: %s\n", rule.c_str());
    std::abort();
}

// A quiet engine on its own data folder, as the game's tests make them.
inline engine::EngineConfig QuietEngine() {
    engine::EngineConfig cfg;
    cfg.logEcho = false;
    return cfg;
}

// A folder of the process's own under the system's temp folder, removed at exit.
class TempFolder {
  public:
    explicit TempFolder(const std::string& name)
        : path_(std::filesystem::temp_directory_path() /
                ("squad-fuzz-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace fuzz
