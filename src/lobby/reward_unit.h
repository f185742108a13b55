// One row of the player level panel's list: an account level, the progress towards it, and the
// badge of what the level unlocks (a buff or a role).
#pragma once

#include "data/user_struct.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_all.h"

class RewardUnit : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> _progressLong;
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::GameObject> _unitBuff;
    bool is_instence = false;
    bool is_finish = false;

    // Builds a row (the panel's row template) under `parent`.
    static engine::GameObject* Build(engine::Transform* parent);

    void SetDataByData(const DataStruct::UserStruct& data);
    void Out() {}
};
