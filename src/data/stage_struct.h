// An ordinary stage: map, lighting, music, waves, monsters, boss, events, tasks, star rewards.
#pragma once

#include <string>
#include <vector>

#include "data/back_ground_music_type.h"
#include "data/stage_time.h"
#include "engine/json/json.h"

namespace DataStruct {

struct StageStruct {
    int ID = 0;
    int Type = 0;
    int Brightness = 0;
    int Degrees = 0;
    BackGroundMusicType BGMIndex{};
    std::string Time;
    std::vector<StageTime> _time_list;  // derived
    std::string Monster_Type;
    std::vector<std::vector<int>> _monster_list;  // derived
    int BOSS = 0;
    std::string Event;
    std::vector<int> _Event_list;  // derived
    std::string Task;
    std::vector<int> _Task_list;  // derived
    std::string Reward;
    std::vector<int> _Reward_list;  // derived
    std::string StarScore;
    std::vector<int> _Star_List;  // derived

    // The distinct monster ids of every group, in order of first appearance.
    std::vector<int> GetAllEnemyID() const;
};

}  // namespace DataStruct

ENGINE_JSON_RECORD(DataStruct::StageStruct, ID, Type, Brightness, Degrees, BGMIndex, Time,
                   Monster_Type, BOSS, Event, Task, Reward, StarScore)
