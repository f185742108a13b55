// Fuzz target of the configuration table readers: a table's JSON text loaded by every reader.
//
// Input: the plain JSON text of a table. A fresh engine whose assets folder holds the input
// under every table's name starts each reader as the game does; a reader either loads the
// text or refuses it with an error naming the table. An exception that escapes a reader (the
// engine logs it as "<reader>.Awake: ..."), a reader that refuses a table without naming it,
// or a sanitizer report is a finding.
#include <filesystem>
#include <fstream>
#include <stdexcept>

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
#include "data/read_user_data.h"
#include "data/read_weapon_data.h"
#include "data/seven_day_read_data.h"
#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "fuzz_target.h"

namespace fs = std::filesystem;

namespace {

// An assets folder whose every table ("Resources/Json/<name>.json", the names the game ships)
// is a link to one input file, so one write puts the input under every name.
class Folder {
  public:
    Folder() : temp_("tables") {
        const fs::path tables = temp_.Path() / "Resources" / "Json";
        fs::create_directories(tables);
        for (const auto& shipped :
             fs::directory_iterator(fs::path(SQUAD_ASSETS_DIR) / "Resources" / "Json"))
            if (shipped.path().extension() == ".json")
                fs::create_symlink(Input(), tables / shipped.path().filename());
    }
    fs::path Input() const { return temp_.Path() / "input.json"; }
    std::string Assets() const { return temp_.Path().string(); }
    std::string Data() const { return (temp_.Path() / "data").string(); }

  private:
    fuzz::TempFolder temp_;
};

template <class... Reader>
void StartEvery(engine::GameObject* go) {
    (go->AddComponent<Reader>(), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Folder folder;
    {
        std::ofstream out(folder.Input(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out) throw std::runtime_error("cannot write " + folder.Input().string());
    }
    engine::EngineConfig cfg = fuzz::QuietEngine();
    cfg.assetsPath = folder.Assets();
    cfg.persistentDataPath = folder.Data();
    engine::Engine engine(cfg);
    StartEvery<ReadStageData, ReadSpecialStageData, ReadChallengeStageData, ReadMonsterData,
               ReadRolesData, ReadWeaponData, ReadUserData, ReadBuffData, ReadChestData,
               ReadGiftPakageData, ReadShopData, ReadTaskData, ReadAchievementData, ReadEventData,
               ReadMailData, ReadRouletteData, SevenDayReadData>(
        engine::GameObject::Create("Readers"));
    for (const std::string& error : engine::Debug::Errors()) {
        // A reader's refusal names its table first; what follows may quote the input, which
        // may hold any text.
        if (error.rfind("Json/", 0) == 0) continue;
        if (error.find(".Awake: ") != std::string::npos)
            fuzz::Broken("an exception escaped a table reader: " + error);
        fuzz::Broken("a table's error does not name the table: " + error);
    }
    return 0;
}
