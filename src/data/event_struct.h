// An event: its trigger, target, repeat count and the mail it sends.
#pragma once

#include "data/event_str_type.h"
#include "engine/json/json.h"

namespace DataStruct {

struct EventStruct {
    int ID = 0;
    int Type = 0;
    int CompletedNumber = 0;
    EventStrType TriggerType{};
    int TriggerNumber = 0;
    int RewardContent = 0;
};

}  // namespace DataStruct

ENGINE_JSON_RECORD(DataStruct::EventStruct, ID, Type, CompletedNumber, TriggerType, TriggerNumber,
                   RewardContent)
