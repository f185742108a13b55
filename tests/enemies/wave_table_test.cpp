// The ordinary stage table refuses waves the spawner cannot run: no enemies (a division by
// zero), no length or no wait (a wave that never hands over). The shipped table loads clean.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "data/read_stage_data.h"
#include "engine/engine_all.h"

namespace {

namespace fs = std::filesystem;

std::string ShippedTable() {
    std::ifstream in(fs::path(SQUAD_ASSETS_DIR) / "Resources/Json/stageData_CH_an.json");
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Loads the stage table from a copy of the assets whose table is `text`; answers the reader.
struct TableRun {
    explicit TableRun(const std::string& text) {
        root = fs::temp_directory_path() / ("squad-wave-table-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "Resources/Json");
        std::ofstream(root / "Resources/Json/stageData_CH_an.json") << text;
        engine::EngineConfig cfg;
        cfg.logEcho = false;
        cfg.assetsPath = root.string();
        e = std::make_unique<engine::Engine>(cfg);
        reader = engine::GameObject::Create("Reader")->AddComponent<ReadStageData>();
    }
    ~TableRun() {
        e.reset();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path root;
    std::unique_ptr<engine::Engine> e;
    ReadStageData* reader = nullptr;
};

TEST(WaveTable, TheShippedWavesLoad) {
    TableRun run(ShippedTable());
    EXPECT_EQ(run.reader->StageDataList.size(), 30u);
    EXPECT_TRUE(engine::Debug::Errors().empty());
}

TEST(WaveTable, WavesThatCannotRunAreRefusedNamingTheRecordAndColumn) {
    // Stage 1001's first wave is "6|1|0|12|6": enemies, rescues, boss, length, wait.
    const char* bad[] = {"0|1|0|12|6", "6|1|0|0|6", "6|1|0|12|0"};
    for (const char* wave : bad) {
        std::string text = ShippedTable();
        size_t at = text.find("6|1|0|12|6");
        ASSERT_NE(at, std::string::npos);
        text.replace(at, 10, wave);
        TableRun run(text);
        EXPECT_TRUE(run.reader->StageDataList.empty()) << wave;
        EXPECT_TRUE(engine::Debug::Contains("stageData_CH_an: record 0 (ID 1001), column Time"))
            << wave;
        EXPECT_TRUE(engine::Debug::Contains("wave 0 needs enemies")) << wave;
    }
}

}  // namespace
