#include "lobby/ui_level_control.h"

#include "data/player_data_manage.h"
#include "data/read_special_stage_data.h"
#include "data/read_stage_data.h"
#include "lobby/lobby_calls.h"

engine::Ref<UILevelControl> UILevelControl::_instance;

void UILevelControl::Awake() {
    _instance = this;
}

void UILevelControl::OnDestroy() {
    if (_instance.Get() == this) _instance.Reset();
}

void UILevelControl::Start() {
    RestoreSelection();
}

void UILevelControl::RestoreSelection() {
    if (PlayerDataManage::_instance) now_LevelID = PlayerDataManage::_instance->GetNowLevelID();
    const int id = LobbyCalls::NowLevelID();
    const int type = LobbyCalls::NowLevelType();
    bool known = false;
    if (id != 0) {
        if (type == 0 || type == 3) {
            known = ReadStageData::_instance &&
                    ReadStageData::_instance->StageDataList.Contains(id) && id <= now_LevelID;
        } else {
            known = ReadSpecialStageData::_instance &&
                    ReadSpecialStageData::_instance->StageDataList.Contains(id);
        }
    }
    if (known && type != 3) {
        Select_LevelID = id;
        Select_SpecialType = type;
    } else {
        // A stage the table no longer has (or none remembered) falls back to the newest stage.
        Select_LevelID = now_LevelID;
        Select_SpecialType = 0;
    }
}

void UILevelControl::ReductionBossState() {}
