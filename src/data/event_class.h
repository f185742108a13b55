// Root object of the table of EventStruct records.
#pragma once

#include <vector>

#include "data/event_struct.h"
#include "engine/json/json.h"

namespace DataStruct {

struct EventClass {
    std::vector<EventStruct> eventData;
};

}  // namespace DataStruct

ENGINE_JSON_RECORD(DataStruct::EventClass, eventData)
