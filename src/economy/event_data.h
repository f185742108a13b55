// One event as saved in "EventDataManage.json"; the keys are these fields, in this order.
#pragma once

#include "data/event_str_type.h"
#include "engine/json/json.h"

struct EventData {
    int id = 0;
    int type = 0;  // 1 overall, else per stage
    DataStruct::EventStrType trigger_type{};
    int number = 0;  // the current count
    int need_number = 0;
    int quantity_completed = 0;  // reward mails sent
    int completed_number = 0;    // the most reward mails it may send
    bool is_complete = false;
    bool is_activation = true;  // counts only while true
};

ENGINE_JSON_RECORD(EventData, id, type, trigger_type, number, need_number, quantity_completed,
                   completed_number, is_complete, is_activation)
