// The record of the plain novice-guide file: one step.
#pragma once

#include "engine/json/json.h"

struct GuideStruct {
    int GuideStep = 0;
};

ENGINE_JSON_RECORD(GuideStruct, GuideStep)
