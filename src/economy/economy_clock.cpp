#include "economy/economy_clock.h"

#include <algorithm>

#include "data/saturating.h"

std::string EconomyClock::Text(engine::DateTime local) {
    return local.ToString(engine::DateTime::kStoredFormat);
}

std::optional<engine::DateTime> EconomyClock::Parse(std::string_view text) {
    return engine::DateTime::Parse(text, engine::DateTime::kStoredFormat);
}

int64_t EconomyClock::NextOnceId(int64_t lastId) {
    int64_t now = engine::Clock::UtcNow().UnixMilliseconds();
    // A stored id at the top of the range stays there rather than wrapping below the others.
    return std::max(now, Saturating::Add<int64_t>(lastId, 1));
}
