#include "economy/shop_save.h"

#include <charconv>

#include "economy/economy_clock.h"

namespace {

// "H:m:s" with one or two digits each: a time of day without a date.
std::optional<int64_t> TimeOfDaySeconds(std::string_view text) {
    int parts[3] = {0, 0, 0};
    const char* p = text.data();
    const char* end = text.data() + text.size();
    for (int i = 0; i < 3; ++i) {
        auto [next, ec] = std::from_chars(p, end, parts[i]);
        if (ec != std::errc{} || next == p || next - p > 2) return std::nullopt;
        p = next;
        if (i < 2) {
            if (p == end || *p != ':') return std::nullopt;
            ++p;
        }
    }
    if (p != end || parts[0] > 23 || parts[1] > 59 || parts[2] > 59) return std::nullopt;
    return parts[0] * 3600LL + parts[1] * 60LL + parts[2];
}

}  // namespace

std::optional<engine::DateTime> ShopSave::ReadShopTime() const {
    if (auto t = EconomyClock::Parse(_shop_time)) return *t;
    // A new record's "0:0:0" is a time without a date: today at that time.
    auto seconds = TimeOfDaySeconds(_shop_time);
    if (!seconds) return std::nullopt;
    return engine::Clock::Now().Date().AddMilliseconds(*seconds * 1000);
}

engine::DateTime ShopSave::ShopTime() const {
    // Text in neither form (the load mends it) reads as today at midnight.
    return ReadShopTime().value_or(engine::Clock::Now().Date());
}

bool ShopSave::IsOverdue() const {
    return engine::Clock::Now() > ShopTime();
}

engine::TimeSpan ShopSave::RemainingTime() const {
    engine::DateTime now = engine::Clock::Now();
    engine::DateTime next = ShopTime();
    if (now > next) return {};
    return next - now;
}
