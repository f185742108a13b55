/*
 * Holds six slots in memory and refills them from a fixed table. The first enable fills the list;
 * a read on a new day, or a mark that leaves every slot extracted, clears and refills it.
 */
#include "economy/roulette_draw_controller.h"

#include "data/instance_field.h"
#include "engine/log/debug.h"
#include "engine/time/clock.h"

engine::Ref<RouletteDrawController> RouletteDrawController::_instance;

// OnEnable can run again, and the fill appends, so without the flag a second enable would leave
// twelve slots.
void RouletteDrawController::OnEnable() {
    if (started_) return;
    started_ = true;
    InstanceField::Publish(_instance, this);
    ResetRouletteDrawRewardData();
}

void RouletteDrawController::OnDestroy() {
    InstanceField::Clear(_instance, this);
}

void RouletteDrawController::ResetRouletteDrawRewardData() {
    const RouletteDrawReward slots[] = {
        {0, 1, 1000, 0, 10, 1}, {1, 2, 2000, 0, 10, 1}, {2, 3, 1, 0, 20, 1},
        {3, 4, 1, 0, 20, 1},    {4, 5, 0, 1002, 40, 1}, {5, 5, 0, 1003, 0, 1},
    };
    rewards.insert(rewards.end(), std::begin(slots), std::end(slots));
}

void RouletteDrawController::GetRouletteDrawIndex(int index) {
    if (index >= static_cast<int>(rewards.size())) {
        engine::Debug::LogError("GetRouletteDrawIndex:转盘数据错误");
        return;
    }
    for (auto& slot : rewards)
        if (slot._index == index) slot._is_extract = 1;
    RefreshRouletteDraw();
}

void RouletteDrawController::RefreshRouletteDraw() {
    // One slot still at 0 is enough to keep the list as it is.
    for (const auto& slot : rewards)
        if (!slot._is_extract) return;
    rewards.clear();
    ResetRouletteDrawRewardData();
}

std::vector<RouletteDrawReward>& RouletteDrawController::GetRouletteDrawReward() {
    // DateDay starts at -1, which matches no day, so the first read refills the list and reports a
    // passed day.
    const int today = engine::Clock::Now().Day();
    if (today != DateDay) {
        bPassDay = true;
        DateDay = today;
        rewards.clear();
        ResetRouletteDrawRewardData();
    } else {
        bPassDay = false;
    }
    return rewards;
}
