// One group of five markers on the stage map, built from its group template: the places of
// its markers, the number of the next group's template and its two ends along z.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "lobby/birth_struct.h"

class LevelItemList : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::Transform>> public_Birth_point;
    std::vector<engine::Ref<engine::Transform>> super_Birth_point;
    int group_index = 0;
    engine::Ref<engine::Transform> start, end;
    engine::Vector3 sale{0.3f, 0.14f, 0.28f};
    engine::Vector3 sale_1{0.3f, 0.3f, 0.3f};

    void InitLevelObj(const std::vector<BirthStruct>& data);
    void InitSurperLevel(int specialType);
};
