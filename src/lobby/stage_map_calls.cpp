/*
 * Forwards the stage map's questions to the service singletons and supplies a fixed answer when
 * one is absent.
 */
#include "lobby/stage_map_calls.h"

#include "battle/stage_data_manage.h"
#include "data/read_stage_data.h"
#include "data/read_text_config.h"
#include "lobby/special_stage_data_manage.h"

namespace StageMapCalls {

// The table is checked first, so an unknown id answers 0 before the record from GetStructData is
// dereferenced.
int BossID(int levelID) {
    if (!ReadStageData::_instance || !ReadStageData::_instance->StageDataList.Contains(levelID))
        return 0;
    if (StageDataManage::_instance) return StageDataManage::_instance->GetBossID(levelID);
    return ReadStageData::_instance->GetStructData(levelID)->BOSS;
}

int StarNumber(int levelID) {
    return StageDataManage::_instance ? StageDataManage::_instance->GetStarNumber(levelID) : -1;
}

int SpecialType() {
    return SpecialStageDataManage::_instance ? SpecialStageDataManage::_instance->IsSpecialStage()
                                             : 0;
}

// More than a read: ComputeTime closes and saves a stage whose time is up, after which SpecialType
// answers 0.
double SpecialTimeLeft() {
    return SpecialStageDataManage::_instance ? SpecialStageDataManage::_instance->ComputeTime() : 0;
}

std::string Text(const std::string& type, const std::string& key) {
    if (!ReadTextConfig::_instance || !ReadTextConfig::_instance->HasText(type, key)) return key;
    return ReadTextConfig::_instance->GetTextLanguage(type, key);
}

bool IsPortuguese() {
    return ReadTextConfig::_instance &&
           ReadTextConfig::_instance->SystemLanguage == DeviceLanguage::Portuguese;
}

}  // namespace StageMapCalls
