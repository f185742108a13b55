/*
 * Passes end-of-stage events and chest changes on to their managers and does nothing where a
 * manager is absent. AddChest may therefore answer null, which RaiseChest and ChestIdOf accept.
 */
#include "battle/economy_calls.h"

#include "economy/chest_data_manage.h"
#include "economy/economy_clock.h"
#include "economy/event_data_manage.h"
#include "engine/time/clock.h"

namespace BattleToEconomy {

void ActivationEventByStage(int stage_id) {
    if (EventDataManage::_instance) EventDataManage::_instance->ActivationEventByStage(stage_id);
}
void CloseEventByStage(int stage_id) {
    if (EventDataManage::_instance) EventDataManage::_instance->CloseEventByStage(stage_id);
}
std::shared_ptr<ChestSaveData> AddChest(int chest_id) {
    return ChestDataManage::_instance ? ChestDataManage::_instance->AddChest(chest_id) : nullptr;
}
void SaveChests() {
    if (ChestDataManage::_instance) ChestDataManage::_instance->SaveData();
}
// This changes the chest in memory and saves nothing itself; SaveChests is the separate step for
// that.
void RaiseChest(const std::shared_ptr<ChestSaveData>& chest,
                const DataStruct::ChestStruct& before) {
    if (!chest) return;
    chest->_chest_id = before.UP_ID;
    // The stored time lies in the future: a Time of 3600 writes the moment one hour from now.
    chest->_chest_start_time = EconomyClock::Text(engine::Clock::Now().AddSeconds(before.Time));
}
int ChestIdOf(const std::shared_ptr<ChestSaveData>& chest) {
    return chest ? chest->_chest_id : 0;
}

}  // namespace BattleToEconomy
