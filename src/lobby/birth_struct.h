// One stage handed to its marker on the stage map: its ordinal and its table record.
#pragma once

#include <memory>

#include "data/stage_struct.h"

struct BirthStruct {
    int index = 0;  // ordinal in stage order, from 1
    std::shared_ptr<DataStruct::StageStruct> stageStruct;
};
