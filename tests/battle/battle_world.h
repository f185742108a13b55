// A battle test world: the shipped assets, a data folder that outlives each engine (so a test
// can relaunch on the same saves), the persistent services and the stage run.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "scenes/game_templates.h"
#include "battle/battle_map.h"
#include "battle/player_controll.h"
#include "battle/soldier.h"
#include "battle/soldier_mgr.h"
#include "battle/stage_data_manage.h"
#include "scenes/game_services.h"
#include "data/player_data_manage.h"
#include "data/read_stage_data.h"
#include "data/rsa_encryption.h"
#include "engine/engine_all.h"
#include "lobby/roles_data_manage.h"

namespace battle_test {

namespace fs = std::filesystem;

inline fs::path NewDataFolder() {
    static int counter = 0;
    fs::path p = fs::temp_directory_path() /
                 ("squad-battle-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

class BattleWorld {
  public:
    BattleWorld() : data(NewDataFolder()) { RSAEncryption::UseShippedKey(); }
    ~BattleWorld() {
        engine_.reset();
        std::error_code ec;
        fs::remove_all(data, ec);
    }
    BattleWorld(const BattleWorld&) = delete;
    BattleWorld& operator=(const BattleWorld&) = delete;

    // A fresh engine on the same data folder with the services and the stage run, one frame
    // stepped; the profile's guide is finished unless asked otherwise.
    engine::Engine& Launch(bool guideDone = true) {
        engine_.reset();
        engine::EngineConfig cfg;
        cfg.logEcho = false;
        cfg.seed = 11;
        cfg.persistentDataPath = data.string();
        engine_ = std::make_unique<engine::Engine>(cfg);
        GameServices::CreateRoot();
        StageDataManage::CreatePersistent();
        engine_->Step();
        if (guideDone) PlayerDataManage::_instance->SetGuideStep(2);
        return *engine_;
    }
    engine::Engine& E() { return *engine_; }
    void Step(int frames = 1, float dt = 1.0f / 60.0f) { engine_->RunFrames(frames, dt); }
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5)); }

    StageDataManage& Stage() { return *StageDataManage::_instance; }
    PlayerDataManage& Profile() { return *PlayerDataManage::_instance; }

    // Unlocks roles up to that count, in the roles' unlock order.
    void UnlockRoles(int count) {
        auto& roles = *RolesDataManage::_instance;
        int have = static_cast<int>(roles.GetUsedRole().size());
        for (const auto& [type, rec] : roles._rolesList) {
            if (have >= count) break;
            if (rec->level == 0) {
                roles.UpLevelUnlockRole(type);
                ++have;
            }
        }
    }

    // Loads the battle scene of an ordinary stage and steps until the squad stands and every
    // member has started; answers false when it did not.
    bool LoadBattle(int stage_id, int type = 0) {
        RegisterBattleContent();
        Stage()._stage_type = type;
        Stage()._stage_now_id = stage_id;
        int map = ReadStageData::_instance->GetStructData(stage_id)->Type;
        const uint64_t before = SoldierMgr::_Instance ? SoldierMgr::_Instance->InstanceId() : 0;
        engine::SceneManager::LoadScene(BattleMap::SceneName(map));
        bool built = engine_->RunUntil(
            [before] {
                return SoldierMgr::_Instance && SoldierMgr::_Instance->InstanceId() != before &&
                       !SoldierMgr::_Instance->_soldiers.empty();
            },
            120);
        Step(2);
        return built;
    }
    SoldierMgr& Squad() { return *SoldierMgr::_Instance; }
    PlayerControll& Member(size_t i) {
        return *Squad()._soldiers.at(i)->GetComponent<PlayerControll>();
    }
    PlayerControll& Captain() { return *Squad()._captain->GetComponent<PlayerControll>(); }

    // How many lines of the log contain the text.
    static int CountLog(const std::string& fragment) {
        int n = 0;
        for (const auto& e : engine::Debug::Entries())
            if (e.text.find(fragment) != std::string::npos) ++n;
        return n;
    }

    std::string ReadSave(const std::string& name) const {
        std::ifstream in(data / name, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        return RSAEncryption::Decipher(ss.str());
    }
    bool HasSave(const std::string& name) const { return fs::exists(data / name); }

    fs::path data;

  private:
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace battle_test
