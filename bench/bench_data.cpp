// Loading every table and the localisation file, and writing and reading every save of the
// profile, the roles and the guide: what a player feels at start-up and on each change.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "data/guide_data.h"
#include "data/player_data_manage.h"
#include "data/read_achievement_data.h"
#include "data/read_buff_data.h"
#include "data/read_challenge_stage_data.h"
#include "data/read_chest_data.h"
#include "data/read_event_data.h"
#include "data/read_gift_pakage_data.h"
#include "data/read_mail_data.h"
#include "data/read_monster_data.h"
#include "data/read_roles_data.h"
#include "data/read_roulette_data.h"
#include "data/read_shop_data.h"
#include "data/read_special_stage_data.h"
#include "data/read_stage_data.h"
#include "data/read_task_data.h"
#include "data/read_text_config.h"
#include "data/read_user_data.h"
#include "data/read_weapon_data.h"
#include "data/rsa_encryption.h"
#include "data/seven_day_read_data.h"
#include "data/write_read_d_json_data.h"
#include "engine/engine_all.h"
#include "lobby/roles_data_manage.h"
#include "scenes/game_services.h"

namespace {

namespace fs = std::filesystem;

// The shipped assets, or the test tables while nothing is shipped.
std::string Assets() {
    // One table decides for the whole set: if it is there, every file comes from the shipped
    // folder. Otherwise parent_path drops the last path component, so the macro must not end in a
    // slash: "/x/assets" leads to "/x/tests/data/fixtures", while "/x/assets/" would stay inside
    // the assets folder.
    fs::path shipped(SQUAD_ASSETS_DIR);
    if (fs::exists(shipped / "Resources/Json/stageData_CH_an.json")) return shipped.string();
    return (shipped.parent_path() / "tests/data/fixtures").string();
}

engine::EngineConfig Config() {
    engine::EngineConfig cfg;
    cfg.logEcho = false;
    cfg.assetsPath = Assets();
    return cfg;
}

void LoadAllTables(benchmark::State& state) {
    for (auto _ : state) {
        engine::Engine engine(Config());  // a fresh engine reads every file again
        auto* go = engine::GameObject::Create("readers");
        engine::BuildTogether([go] {
            go->AddComponent<ReadStageData>();
            go->AddComponent<ReadSpecialStageData>();
            go->AddComponent<ReadChallengeStageData>();
            go->AddComponent<ReadMonsterData>();
            go->AddComponent<ReadRolesData>();
            go->AddComponent<ReadWeaponData>();
            go->AddComponent<ReadUserData>();
            go->AddComponent<ReadBuffData>();
            go->AddComponent<ReadChestData>();
            go->AddComponent<ReadGiftPakageData>();
            go->AddComponent<ReadShopData>();
            go->AddComponent<ReadTaskData>();
            go->AddComponent<ReadAchievementData>();
            go->AddComponent<ReadEventData>();
            go->AddComponent<ReadMailData>();
            go->AddComponent<ReadRouletteData>();
            go->AddComponent<SevenDayReadData>();
            go->AddComponent<ReadTextConfig>();
        });
        // The wait ends on the text config alone and is bounded by its second argument, so it can
        // return with nothing loaded. That is why IsLoaded is asked again below.
        engine.RunUntil([] { return ReadTextConfig::_instance->IsLoaded(); }, 10);
        benchmark::DoNotOptimize(ReadWeaponData::_instance->WeaponDataList.size());
        // Checked inside the loop because this engine is gone when the iteration ends. A logged
        // error goes first, since its text tells more than the general message.
        if (!engine::Debug::Errors().empty())
            state.SkipWithError(engine::Debug::Errors()[0].c_str());
        else if (!ReadTextConfig::_instance->IsLoaded() ||
                 ReadWeaponData::_instance->WeaponDataList.empty())
            state.SkipWithError("the tables were not read");
    }
    // Times on the shipped tables and on the fixtures are not comparable, so the label names the
    // folder used.
    state.SetLabel(Assets());
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

// One world with the services made, for the save benchmarks.
struct World {
    // The order matters: the engine must exist before the services are created in it, and a frame
    // is stepped before their static instances are used. The two prop changes then put something
    // into the profile to save.
    World() : engine(std::make_unique<engine::Engine>(Config())) {
        GameServices::CreateRoot();
        engine->Step();
        PlayerDataManage::_instance->ChangePropNumber(1, 3);
        PlayerDataManage::_instance->ChangePropNumber(2, 5);
    }
    std::unique_ptr<engine::Engine> engine;
};

void WriteAndReadEverySave(benchmark::State& state) {
    World w;
    auto& service = *WriteReadDJsonData::_instance;
    // One failure keeps this false to the end. CommitSaves stands left of its &&, so it still runs
    // in every later iteration.
    bool read = true;
    for (auto _ : state) {
        PlayerDataManage::_instance->SaveData();
        RolesDataManage::_instance->SaveData();
        // The frame's end: the two saves land together through the journal.
        read = service.CommitSaves() && read;
        // Setting the step it already has leaves the guide's state as it was, so every iteration
        // repeats the same work. This comes after the commit, and the guide is read back
        // separately under its own file name.
        GuideData::_instence->SetGuideStep(GuideData::_instence->GetSetp());
        auto profile = service.LoadRecord<PlayerSaveData>(PlayerDataManage::kSaveFile);
        auto roles = service.LoadJsonFromFile(RolesDataManage::kSaveFile);
        GuideStruct guide = GuideData::_instence->ReadJsonData(GuideData::_instence->jsonName);
        benchmark::DoNotOptimize(profile);
        benchmark::DoNotOptimize(roles);
        benchmark::DoNotOptimize(guide);
        // The profile and roles only have to load; the guide's step is also compared by value.
        read = read && profile && roles && guide.GuideStep == GuideData::_instence->GetSetp();
    }
    // Each save was committed and read back what was written.
    if (!read) state.SkipWithError("a save was not committed or did not read back");
}
BENCHMARK(WriteAndReadEverySave)->Unit(benchmark::kMicrosecond);

// The cipher and JSON of the profile alone, without the file system.
void ProfileCipherRoundTrip(benchmark::State& state) {
    World w;
    // Dumped once, outside the timing, as the reference text that every round trip must reproduce.
    std::string json =
        engine::json::Dump(engine::json::ToJson(PlayerDataManage::_instance->_save_data));
    bool same = true;
    for (auto _ : state) {
        std::string cipher = RSAEncryption::Encrypt(json);
        auto back = engine::json::FromJson<PlayerSaveData>(
            engine::json::Parse(RSAEncryption::Decipher(cipher)));
        benchmark::DoNotOptimize(back);
        // The first comparison catches a cipher that hands its input back unchanged, the second a
        // field lost or altered between text and struct. Dumping the result again is part of the
        // measured time. After a mismatch && skips that dump, but the run is then marked as failed
        // anyway.
        same = same && cipher != json && engine::json::Dump(engine::json::ToJson(back)) == json;
    }
    if (!same) state.SkipWithError("the profile did not come back through the cipher");
    // Throughput counts the plain JSON once per round trip, not the cipher's length: 2000
    // iterations over 500 bytes count as 1,000,000.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * json.size()));
}
BENCHMARK(ProfileCipherRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace
