#include "economy/economy_clock.h"

#include <algorithm>

std::string EconomyClock::Text(engine::DateTime local) {
    return local.ToString(engine::DateTime::kStoredFormat);
}

std::optional<engine::DateTime> EconomyClock::Parse(std::string_view text) {
    return engine::DateTime::Parse(text, engine::DateTime::kStoredFormat);
}

int64_t EconomyClock::NextOnceId(int64_t lastId) {
    int64_t now = engine::Clock::UtcNow().UnixMilliseconds();
    return std::max(now, lastId + 1);
}
