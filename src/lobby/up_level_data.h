// One gain of a role's level-up as the upgrade preview lists it.
#pragma once

#include "data/up_level_type.h"

struct UpLevelData {
    DataStruct::UpLevelType _type = DataStruct::UpLevelType::NONE;
    float _number = 0;
};
