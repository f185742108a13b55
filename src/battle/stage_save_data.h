// The best stars reached on one ordinary stage, as the stage save stores it.
#pragma once

#include "engine/json/json.h"

struct StageSaveData {
    int stage_id = 0;
    int star_number = 0;
};

ENGINE_JSON_RECORD(StageSaveData, stage_id, star_number)
