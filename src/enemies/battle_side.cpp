/*
 * Answers questions about the stage, the captain and the soldiers by looking up the global
 * managers afresh on each call, so no result is cached and a manager may appear or vanish between
 * calls. The soldier checks go from tag to controller to role state and stop at the first missing
 * link.
 */
#include "enemies/battle_side.h"

#include "battle/player_controll.h"
#include "battle/soldier_base.h"
#include "battle/stage_data_manage.h"
#include "enemies/enemy_manager.h"

bool BattleSide::StageOver() {
    StageDataManage* s = StageDataManage::_instance.Get();
    return s && s->is_stage_over;
}

int BattleSide::StageType() {
    StageDataManage* s = StageDataManage::_instance.Get();
    return s ? s->_stage_type : 0;
}

int BattleSide::StageLevel() {
    StageDataManage* s = StageDataManage::_instance.Get();
    return s ? s->_stage_level : 0;
}

engine::GameObject* BattleSide::Captain() {
    EnemyManager* m = EnemyManager::_Instance.Get();
    return m ? m->PlayerCaptain.Get() : nullptr;
}

bool BattleSide::IsSoldierTag(const engine::GameObject* obj) {
    return obj && (obj->CompareTag("Player") || obj->CompareTag("Captain"));
}

PlayerControll* BattleSide::LiveSoldier(engine::GameObject* obj) {
    if (!IsSoldierTag(obj)) return nullptr;
    auto* pc = obj->GetComponent<PlayerControll>();
    if (!pc) return nullptr;
    SoldierBase* role = pc->_soldier_base.Get();
    if (!role || role->_soldier_state == SoldierState::DEATH) return nullptr;
    return pc;
}

// Not the opposite of LiveSoldier: an object without a controller or role is neither live nor
// dead, and the tag is not checked here.
bool BattleSide::IsDeadSoldier(engine::GameObject* obj) {
    if (!obj) return false;
    auto* pc = obj->GetComponent<PlayerControll>();
    if (!pc) return false;
    SoldierBase* role = pc->_soldier_base.Get();
    return role && role->_soldier_state == SoldierState::DEATH;
}

int64_t BattleSide::StageGold(int64_t gold) {
    StageDataManage* s = StageDataManage::_instance.Get();
    return s ? s->GetStageGold(gold) : gold;
}
