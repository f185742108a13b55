// Calendar helpers of the reward managers: the one text form of stored local date-times, and
// once-ids taken from the UTC clock that never repeat or go backwards.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/clock.h"

class EconomyClock {
  public:
    EconomyClock() = delete;

    // A local date-time as stored text, to whole seconds.
    static std::string Text(engine::DateTime local);
    // Reads stored text back; none when it is not in the stored form.
    static std::optional<engine::DateTime> Parse(std::string_view text);
    // Milliseconds since 1970-01-01 UTC now, or the last id plus one when the clock has not
    // moved past it (two ids in one millisecond, or a clock set back).
    static int64_t NextOnceId(int64_t lastId);
};
