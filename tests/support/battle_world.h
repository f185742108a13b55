// The battle world: the shipped assets, the persistent services and the stage run on a data
// folder of its own; a stage's battle scene is loaded with the squad standing, with or without
// the enemy side and the battle screens.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "battle/battle_map.h"
#include "battle/player_controll.h"
#include "battle/soldier.h"
#include "battle/soldier_mgr.h"
#include "battle/stage_data_manage.h"
#include "battle_ui/add_attribute.h"
#include "battle_ui/gaming_ui_control.h"
#include "battle_ui/ui_build.h"
#include "data/player_data_manage.h"
#include "data/read_stage_data.h"
#include "engine/engine_all.h"
#include "engine/ui/ui_all.h"
#include "lobby/roles_data_manage.h"
#include "scenes/game_services.h"
#include "scenes/game_templates.h"
#include "support/data_world.h"

namespace testing_support {

class BattleWorld : public GameWorld {
  public:
    BattleWorld() : GameWorld("battle") {}

    // A fresh engine on the same data folder with the services and the stage run, one frame
    // stepped; the profile's guide is finished unless asked otherwise.
    engine::Engine& Launch(bool guideDone = true) {
        engine::EngineConfig cfg;
        cfg.logEcho = false;
        cfg.seed = 11;
        engine::Engine& e = Start(std::move(cfg));
        GameServices::CreateRoot();
        StageDataManage::CreatePersistent();
        e.Step();
        if (guideDone) PlayerDataManage::_instance->SetGuideStep(2);
        return e;
    }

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

    // Loads the battle scene of a stage and steps until the squad stands and every member has
    // started; answers false when it did not.
    bool LoadBattle(int stage_id, int type = 0) {
        RegisterBattleContent();
        Stage()._stage_type = type;
        Stage()._stage_now_id = stage_id;
        int map = ReadStageData::_instance->GetStructData(stage_id)->Type;
        const uint64_t before = SoldierMgr::_Instance ? SoldierMgr::_Instance->InstanceId() : 0;
        engine::SceneManager::LoadScene(BattleMap::SceneName(map));
        bool built = E().RunUntil(
            [before] {
                return SoldierMgr::_Instance && SoldierMgr::_Instance->InstanceId() != before &&
                       !SoldierMgr::_Instance->_soldiers.empty();
            },
            120);
        Step(2);
        return built;
    }
    // The same with the enemy side and the battle screens: the scene holds its battle screen.
    bool LoadBattleScreen(int stage_id, int type = 0) {
        RegisterEnemyContent();
        RegisterBattleUiContent();
        return LoadBattle(stage_id, type);
    }
    // Steps the battle screen past its start: the 3-2-1 countdown, then the attribute bonus
    // pop-up, closed by its confirm button as a player would.
    bool PastTheStart() {
        if (!E().RunUntil([] { return !GamingUIControl::_GamingUIControl->IsCounting(); }, 600))
            return false;
        if (!E().RunUntil(
                [] {
                    return AddAttribute::_intance && AddAttribute::_intance->is_open_addattribute;
                },
                120))
            return false;
        engine::GameObject* confirm =
            UiBuild::Child(GamingUIControl::_GamingUIControl->GetGameObject(),
                           "AddAttribute/addAttribute_AD_plane/确认按钮");
        if (!confirm || !engine::UI::ClickWidget(confirm->GetTransform())) return false;
        StepSeconds(0.5);  // the closing animation
        return engine::Time::TimeScale() == 1;
    }

    SoldierMgr& Squad() { return *SoldierMgr::_Instance; }
    PlayerControll& Member(size_t i) {
        return *Squad()._soldiers.at(i)->GetComponent<PlayerControll>();
    }
    PlayerControll& Captain() { return *Squad()._captain->GetComponent<PlayerControll>(); }
};

// A battle of stage 1001 with its enemies and screens, stepped past its start.
class BattleScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world.Launch();
        ASSERT_TRUE(world.LoadBattleScreen(1001));
        ASSERT_TRUE(world.PastTheStart());
    }
    BattleWorld world;
};

}  // namespace testing_support
