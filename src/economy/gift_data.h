// One gift pack's offer: its window of dates, whether it is on offer and whether it has been.
#pragma once

#include <optional>
#include <string>

#include "engine/json/json.h"
#include "engine/time/clock.h"

struct GiftData {
    int _id = 0;
    bool _is_show = true;
    std::optional<std::string> StartTime;
    std::optional<std::string> DisapperTime;
    std::optional<std::string> RefreshTime;  // limited-time packs only
    int _gift_type = 0;                      // 1 first-gift pack, 2 limited-time pack
    bool is_showed = false;

    // Evaluates the offer against the clock and the done list; saves when it changed.
    bool IsShow();
    engine::TimeSpan RemainingTime() const;   // end minus now
    engine::TimeSpan RefreshingTime() const;  // refresh minus now
    engine::TimeSpan GetStartTime() const;    // now minus start
    // A new two-day offer of a limited-time pack, the next cycle a day after it; saves.
    void UpdateTime();
    // A first-gift pack's two-day window from its first sight; saves.
    void UpdateTimeByFir();
};

ENGINE_JSON_RECORD(GiftData, _id, _is_show, StartTime, DisapperTime, RefreshTime, _gift_type,
                   is_showed)
