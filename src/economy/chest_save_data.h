// One chest the player holds: its once-id, kind, ready time and whether its timer runs.
#pragma once

#include <cstdint>
#include <string>

#include "engine/json/json.h"
#include "engine/time/clock.h"

struct ChestSaveData {
    int64_t once_id = 0;
    int _chest_id = 0;
    std::string _chest_start_time;  // local date-time at which it opens for free
    bool _is_open_time = false;

    // Starts the timer once: ready after the chest's full time from now; saves.
    void StarTime();
    // The current local time is strictly later than the ready time.
    bool IsOverdue() const;
    // Ready time minus now; zero once overdue.
    engine::TimeSpan RemainingTime() const;
    // The acceleration prop: ready 30 minutes earlier; saves.
    void ReduceTime();

    engine::DateTime ReadyTime() const;
    void SetReadyTime(engine::DateTime local);
};

ENGINE_JSON_RECORD(ChestSaveData, once_id, _chest_id, _chest_start_time, _is_open_time)
