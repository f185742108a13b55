// The seven-day sign-in cycle as saved in "SevenDaySigned.json": its start, the drawn reward of
// each day, which days are signed, the cycle's gold amount and the diamond make-ups.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/seven_day_reward.h"
#include "engine/json/json.h"

struct SevenDaySaveData {
    std::string _startDay;  // local date-time the cycle began; only its date counts
    std::vector<DataStruct::SevenDayReward> _sevendayRewardList;  // days 1 to 7, then day 8
    std::map<int, bool> _signedList;                              // day 1 to 8 -> granted
    int64_t goldNumber = 0;  // what every gold reward of the cycle pays
    int signedTime = 0;      // days made up with diamonds
};

ENGINE_JSON_RECORD(SevenDaySaveData, _startDay, _sevendayRewardList, _signedList, goldNumber,
                   signedTime)
