// What triggers an event's progress.
#pragma once

namespace DataStruct {

enum class EventStrType {
    FAIL_NUMBER = 1,
    COMPLETE_NUMBER = 2,
    ONE_DAY_TIME = 3,
    ALL_DAY_TIME = 4,
    ONE_DAY_PLAY_TIME = 5,
    TASK_COMPLETE = 6,
    EVNET_COMPLETE = 7,
};

}  // namespace DataStruct
