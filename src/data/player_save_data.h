// The player profile as saved in "PlayerDataManage.json"; the keys are these fields, in this
// order.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/prop_struct.h"
#include "engine/json/json.h"

struct PlayerSaveData {
    int Level = 0;
    int Exp = 0;
    int64_t Gold = 0;
    int64_t Diamonds = 0;
    int64_t Merit = 0;
    int stage_level = 0;  // position in the ordered stage list of the current stage
    int stage_id = 1001;
    int signInDay = 0;  // day number of the last daily reset
    bool is_facebook = false;
    int is_Sound = 1;
    int is_Music = 1;
    bool is_upLevel = false;
    bool is_ComeLevelLayer = false;
    int specialStage_monster_number = 0;
    int specialStage_boss_number = 0;
    int guideSetp = 0;  // 0 new player, 1 first stage done, 2 guide finished
    int gameOverNumber = 0;
    bool is_Com = false;
    int lauge = 0;
    std::optional<std::vector<PropStruct>> _propdata;
    int ad_prop_time = 1;
    bool is_need_AD = false;
    bool _is_save_zero = false;
    bool _is_first_pay = false;
    int _sign_day_number = 0;  // calendar days on which the game has run
    int _look_video_number = 0;
    int _touch_video_number = 0;
    int _complete_task_number = 0;
    int _complete_common_number = 0;
    int _complete_ach_number = 0;
    int _show_ads_number = 0;
    int _click_ads_number = 0;
    int _accelerate_number = 0;
    std::string _accelerate_time;
};

ENGINE_JSON_RECORD(PlayerSaveData, Level, Exp, Gold, Diamonds, Merit, stage_level, stage_id,
                   signInDay, is_facebook, is_Sound, is_Music, is_upLevel, is_ComeLevelLayer,
                   specialStage_monster_number, specialStage_boss_number, guideSetp, gameOverNumber,
                   is_Com, lauge, _propdata, ad_prop_time, is_need_AD, _is_save_zero, _is_first_pay,
                   _sign_day_number, _look_video_number, _touch_video_number, _complete_task_number,
                   _complete_common_number, _complete_ach_number, _show_ads_number,
                   _click_ads_number, _accelerate_number, _accelerate_time)
