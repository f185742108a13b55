// One row of the victory panel's conditions list: the condition it stands for and its object
// (with an animator, the count text "数量底图/数量" and the mark "数量底图/感叹号").
#pragma once

#include "engine/core/game_object.h"
#include "services/roll_type.h"

struct CompletionConditions_obj {
    RollType completionConditions_type = RollType::none;
    engine::Ref<engine::GameObject> completionConditions_obj;
};
