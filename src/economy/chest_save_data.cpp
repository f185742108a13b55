/*
 * Keeps one chest's timer as the text of its ready time, from which readiness and remaining time
 * are worked out against the clock on each call. StarTime and ReduceTime save the chest list
 * themselves; SetReadyTime leaves that to its caller.
 */
#include "economy/chest_save_data.h"

#include "data/read_chest_data.h"
#include "economy/chest_data_manage.h"
#include "economy/economy_clock.h"
#include "engine/log/debug.h"

namespace {

// The chest's full timer length, from its table record.
int ChestSeconds(int chestId) {
    if (!ReadChestData::_instance)
        throw std::logic_error("ChestSaveData: the chest table is not loaded");
    return ReadChestData::_instance->GetStructData(chestId)->Time;
}

void SaveChests() {
    if (ChestDataManage::_instance) ChestDataManage::_instance->SaveData();
}

}  // namespace

engine::DateTime ChestSaveData::ReadyTime() const {
    if (auto t = EconomyClock::Parse(_chest_start_time)) return *t;
    // Text not in the stored form counts as a timer started now, never as a ready chest.
    return engine::Clock::Now().AddSeconds(ChestSeconds(_chest_id));
}

void ChestSaveData::SetReadyTime(engine::DateTime local) {
    _chest_start_time = EconomyClock::Text(local);
}

void ChestSaveData::StarTime() {
    // Only the first call restarts the timer at full length; repeats change nothing.
    if (_is_open_time) return;
    _is_open_time = true;
    SetReadyTime(engine::Clock::Now().AddSeconds(ChestSeconds(_chest_id)));
    SaveChests();
}

bool ChestSaveData::IsOverdue() const {
    // Strictly later: at the exact ready time nothing remains, yet the chest is not overdue.
    return engine::Clock::Now() > ReadyTime();
}

engine::TimeSpan ChestSaveData::RemainingTime() const {
    engine::DateTime now = engine::Clock::Now();
    engine::DateTime ready = ReadyTime();
    if (now > ready) return {};
    return ready - now;
}

void ChestSaveData::ReduceTime() {
    // A chest due in 10 minutes becomes 20 minutes overdue.
    SetReadyTime(ReadyTime().AddMinutes(-30));
    SaveChests();
}
