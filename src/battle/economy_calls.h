// The battle's calls into the event and chest managers at the end of a stage. Each function is
// the one place its call is made; without the manager a call does nothing. Tasks, achievements
// and events are counted through game data's calls into the same managers.
#pragma once

#include <memory>

#include "data/chest_struct.h"

struct ChestSaveData;

namespace BattleToEconomy {

// EventDataManage._instance.ActivationEventByStage(stage_id) / CloseEventByStage(stage_id)
void ActivationEventByStage(int stage_id);
void CloseEventByStage(int stage_id);
// ChestDataManage._instance.AddChest(chest_id); none without the manager.
std::shared_ptr<ChestSaveData> AddChest(int chest_id);
// ChestDataManage._instance.SaveData()
void SaveChests();
// Turns a granted chest into its upgrade, ready `before.Time` seconds from now.
void RaiseChest(const std::shared_ptr<ChestSaveData>& chest, const DataStruct::ChestStruct& before);
int ChestIdOf(const std::shared_ptr<ChestSaveData>& chest);

}  // namespace BattleToEconomy
