// The challenge mode as saved in "ChallengeStageManage.json": difficulty and next level, the
// week's start, whether attempts are left and how many, and the medal exchange's daily offers.
#pragma once

#include <string>

#include "engine/json/json.h"

struct ChallengeStageSaveData {
    int _difficulty = 1;
    int _level = 1;
    std::string _open_time;  // local date-time the current week began; empty until first open
    bool _is_open = false;
    int _play_time = 5;  // attempts left this week
    bool _is_item_1 = false;
    bool _is_item_2 = false;
    bool _is_item_3 = false;
    bool _is_item_4 = false;
};

ENGINE_JSON_RECORD(ChallengeStageSaveData, _difficulty, _level, _open_time, _is_open, _play_time,
                   _is_item_1, _is_item_2, _is_item_3, _is_item_4)
