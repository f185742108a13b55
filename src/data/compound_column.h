// Parsers of the tables' list-valued (compound) columns. Record lists split at ";" into
// pieces and each piece at "|" into fields; a piece with another field count than the
// record's is skipped. Plain lists split at "|" only. A field that is not a number throws
// JsonError naming the piece, which the table loader reports with the column.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/gift_pakage_items.h"
#include "data/reward_struct.h"
#include "data/seven_day_reward.h"
#include "data/stage_reward.h"
#include "data/stage_time.h"
#include "data/weight_type.h"

class CompoundColumn {
  public:
    // Record lists.
    static std::vector<DataStruct::StageTime> StringToListByTime(std::string_view text);
    static std::vector<DataStruct::WeightType> StringToListByWeight(std::string_view text);
    static std::vector<DataStruct::RewardStruct> StringToListByReward(std::string_view text);
    static std::vector<DataStruct::StageReward> StingToByWeight(std::string_view text);
    static std::vector<DataStruct::GiftPakageItems> StringToList(std::string_view text);
    static std::vector<DataStruct::SevenDayReward> StringToListBySevenDay(std::string_view text);

    // Plain number lists. An empty column is an empty list; an empty piece of a non-empty
    // column is an error.
    static std::vector<int> StringToListByInt(std::string_view text);
    static std::vector<float> StringToListByFloat(std::string_view text);
    // Monster-id groups: ";" between groups, "|" between the ids of a group.
    static std::vector<std::vector<int>> StringToListByIntList(std::string_view text);

    // One field.
    static int ParseInt(std::string_view field);
    static int64_t ParseLong(std::string_view field);
    static float ParseFloat(std::string_view field);

    static std::vector<std::string_view> Split(std::string_view text, char separator);
};
