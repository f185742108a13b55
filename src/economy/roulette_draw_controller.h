// A simple draw model of six fixed slots, renewed each day and once every slot is drawn.
#pragma once

#include <vector>

#include "economy/roulette_draw_reward.h"
#include "engine/core/behaviour.h"

class RouletteDrawController : public engine::Behaviour {
  public:
    static engine::Ref<RouletteDrawController> _instance;

    std::vector<RouletteDrawReward> rewards;
    int DateDay = -1;
    bool bPassDay = false;

    void ResetRouletteDrawRewardData();
    void GetRouletteDrawIndex(int index);
    void RefreshRouletteDraw();
    std::vector<RouletteDrawReward>& GetRouletteDrawReward();
    void PushRouletteDrawReward(const RouletteDrawReward&) {}

    std::string ClassName() const override { return "RouletteDrawController"; }

  protected:
    void OnEnable() override;
    void OnDestroy() override;

  private:
    bool started_ = false;
};
