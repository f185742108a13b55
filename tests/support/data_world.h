// The shared test worlds' base and the data world. A game world owns a data folder that
// outlives each engine, so a test can quit and relaunch on the same saves, and reads and writes
// the enciphered saves in it (reading first commits what was saved since the last frame). The data
// world runs on the game-data fixture tables (some replaced per test) with a manual clock.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "data/rsa_encryption.h"
#include "data/write_read_d_json_data.h"
#include "engine/engine_all.h"
#include "scenes/game_services.h"

namespace testing_support {

namespace fs = std::filesystem;

inline fs::path FixtureAssets() {
    return fs::path(SQUAD_ASSETS_DIR).parent_path() / "tests" / "data" / "fixtures";
}

inline std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline void WriteFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

// An empty folder of its own for this process.
inline fs::path NewTempFolder(const std::string& kind) {
    static int counter = 0;
    fs::path p = fs::temp_directory_path() / ("squad-" + kind + "-" + std::to_string(::getpid()) +
                                              "-" + std::to_string(++counter));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

class GameWorld {
  public:
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    void Quit() { engine_.reset(); }
    engine::Engine& E() { return *engine_; }
    void Step(int frames = 1, float dt = 1.0f / 60.0f) { engine_->RunFrames(frames, dt); }
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5)); }

    fs::path SavePath(const std::string& name) const { return data / name; }
    // Saves land together at a frame's end; a test that acted outside a frame (a tap, a call)
    // ends it here, as the frame that follows would.
    static void CommitSaves() {
        if (engine::Engine::TryCurrent() && WriteReadDJsonData::_instance)
            WriteReadDJsonData::_instance->CommitSaves();
    }
    bool HasSave(const std::string& name) const {
        CommitSaves();
        return fs::exists(SavePath(name));
    }
    // The plain JSON of a save file.
    std::string ReadSave(const std::string& name) const {
        CommitSaves();
        return RSAEncryption::Decipher(ReadFile(SavePath(name)));
    }
    void WriteSave(const std::string& name, const std::string& json) const {
        WriteFile(SavePath(name), RSAEncryption::Encrypt(json));
    }
    engine::json::Json SaveJson(const std::string& name) const {
        return engine::json::Parse(ReadSave(name));
    }
    // How many lines of the log contain the text.
    static int CountLog(const std::string& fragment) {
        int n = 0;
        for (const auto& e : engine::Debug::Entries())
            if (e.text.find(fragment) != std::string::npos) ++n;
        return n;
    }
    static std::string AllErrors() {
        std::string out;
        for (const auto& e : engine::Debug::Errors()) out += e + "\n";
        return out;
    }

    fs::path data;

  protected:
    explicit GameWorld(const std::string& kind) : data(NewTempFolder(kind)) {
        RSAEncryption::UseShippedKey();
    }
    ~GameWorld() {
        Quit();
        std::error_code ec;
        fs::remove_all(data, ec);
    }
    // A fresh engine of that configuration on the data folder.
    engine::Engine& Start(engine::EngineConfig cfg) {
        Quit();
        cfg.persistentDataPath = data.string();
        engine_ = std::make_unique<engine::Engine>(std::move(cfg));
        return *engine_;
    }

  private:
    std::unique_ptr<engine::Engine> engine_;
};

class DataWorld : public GameWorld {
  public:
    using Tables = std::map<std::string, std::string>;

    // `tables` replaces files of the fixture assets, by path below the assets folder
    // ("Resources/Json/role.json", "StreamingAssets/TextFlieData.json").
    explicit DataWorld(std::map<std::string, std::string> tables = {},
                       engine::DateTime start = engine::DateTime::FromParts(2025, 3, 10, 12, 0, 0))
        : GameWorld("data"), clock(std::make_shared<engine::ManualClock>(start)) {
        if (tables.empty()) {
            assets = FixtureAssets();
        } else {
            assets = NewTempFolder("assets");
            ownsAssets_ = true;
            fs::copy(FixtureAssets(), assets, fs::copy_options::recursive);
            for (const auto& [path, text] : tables) WriteFile(assets / path, text);
        }
    }
    ~DataWorld() {
        Quit();
        std::error_code ec;
        if (ownsAssets_) fs::remove_all(assets, ec);
    }

    // A fresh engine on the same data folder and clock; with services, the persistent object
    // is made and one frame stepped (every start has run, the daily reset with them).
    engine::Engine& Launch(bool withServices = true) {
        engine::EngineConfig cfg;
        cfg.logEcho = false;
        cfg.seed = 7;
        cfg.assetsPath = assets.string();
        cfg.clock = clock;
        engine::Engine& e = Start(std::move(cfg));
        if (withServices) {
            GameServices::CreateRoot();
            e.Step();
        }
        return e;
    }

    std::shared_ptr<engine::ManualClock> clock;
    fs::path assets;

  private:
    bool ownsAssets_ = false;
};

// One table as JSON text: {"<root>": [rows...]}.
inline std::string Table(const std::string& root, const engine::json::Json& rows) {
    engine::json::Json j = engine::json::Json::object();
    j[root] = rows;
    return j.dump();
}

// A stage table of `count` ordinary stages from 1001 on, the last fixture stage repeated past
// the five fixture stages, for profiles further on than they reach.
inline DataWorld::Tables ManyStages(int count) {
    engine::json::Json fixture = engine::json::Parse(
        ReadFile(FixtureAssets() / "Resources/Json/stageData_CH_an.json"))["stageData"];
    engine::json::Json rows = engine::json::Json::array();
    for (int i = 0; i < count; ++i) {
        engine::json::Json row =
            fixture[std::min<size_t>(static_cast<size_t>(i), fixture.size() - 1)];
        row["ID"] = 1001 + i;
        rows.push_back(row);
    }
    return {{"Resources/Json/stageData_CH_an.json", Table("stageData", rows)}};
}

}  // namespace testing_support
