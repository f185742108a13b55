// One row of the achievement tab: an achievement's picture and level badge, name, description,
// progress and the reward of its current level, claimed from the row once complete.
#pragma once

#include <memory>

#include "economy/achievement_data.h"
#include "engine/core/behaviour.h"
#include "engine/render/sprite.h"

class ClaimRow;

class AchiveUnit : public engine::Behaviour {
  public:
    engine::SpriteRef _bgSpriteNoFinsh, _bgSpriteFinish, _spDimond, _spGold;

    void SetDataByData(std::shared_ptr<AchievementData> data);
    void OnGetReward();

    int Id() const { return id_; }
    const std::shared_ptr<AchievementData>& Data() const { return data_; }
    ClaimRow* Row() const;

    static engine::GameObject* Build(engine::Transform* parent);

    std::string ClassName() const override { return "AchiveUnit"; }

  private:
    int id_ = 0;
    std::shared_ptr<AchievementData> data_;
};
