// The stage map's calls into the stage run, the special stage and the text table, each with
// the answer the map takes when that service is absent.
#pragma once

#include <string>

namespace StageMapCalls {

// StageDataManage.GetBossID (the stage record's BOSS); 0 without the stage.
int BossID(int levelID);
// StageDataManage.GetStarNumber(id): the saved stars, -1 without a saved result.
int StarNumber(int levelID);
// SpecialStageDataManage.IsSpecialStage(): the open special kind, 0 when none.
int SpecialType();
// SpecialStageDataManage.ComputeTime(): seconds the open special stage has left.
double SpecialTimeLeft();
// A text of the table, or the key itself before the table has loaded.
std::string Text(const std::string& type, const std::string& key);
bool IsPortuguese();

}  // namespace StageMapCalls
