/*
 * Converts between a signed millisecond count from 1970 and calendar fields, formats and parses
 * such values by pattern, and reads the current time. The getters split the count into a day
 * number and a time of day by floor division, so dates before 1970 work too. Parse and the local
 * system time both build their result through FromParts.
 */
#include "engine/time/clock.h"

#include <chrono>
#include <ctime>

#include "engine/core/internals.h"

namespace engine {

namespace {
using namespace std::chrono;

constexpr int64_t kMsPerDay = 86400000;

// Rounds toward negative infinity, where plain division rounds toward zero. For -1 / 86400000 the
// quotient is 0 with remainder -1 and the signs differ, so the result is day -1. b must not be
// zero.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

year_month_day Ymd(int64_t ms) {
    return year_month_day{sys_days{days{FloorDiv(ms, kMsPerDay)}}};
}
// Stays within 0 to 86399999 for negative input too: -1 gives 86399999, the last millisecond of
// 1969-12-31.
int64_t MsOfDay(int64_t ms) {
    return ms - FloorDiv(ms, kMsPerDay) * kMsPerDay;
}
}  // namespace

// Does no range checks. In a valid month, a day past the end carries over, so April 31 becomes May
// 1.
DateTime DateTime::FromParts(int y, int mo, int d, int h, int mi, int s, int ms) {
    sys_days date =
        year{y} / month{static_cast<unsigned>(mo)} / std::chrono::day{static_cast<unsigned>(d)};
    int64_t v = static_cast<int64_t>(date.time_since_epoch().count()) * kMsPerDay;
    v += ((static_cast<int64_t>(h) * 60 + mi) * 60 + s) * 1000 + ms;
    return {v};
}

int DateTime::Year() const {
    return static_cast<int>(Ymd(ms).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Ymd(ms).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Ymd(ms).day()));
}
int DateTime::Hour() const {
    return static_cast<int>(MsOfDay(ms) / 3600000);
}
int DateTime::Minute() const {
    return static_cast<int>(MsOfDay(ms) / 60000 % 60);
}
int DateTime::Second() const {
    return static_cast<int>(MsOfDay(ms) / 1000 % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(MsOfDay(ms) % 1000);
}
int DateTime::DayOfWeek() const {
    return static_cast<int>(weekday{sys_days{days{FloorDiv(ms, kMsPerDay)}}}.c_encoding());
}
int DateTime::DayOfYear() const {
    auto ymd = Ymd(ms);
    sys_days first = ymd.year() / January / 1;
    // January 1 is 0 days after itself, hence the + 1; February 1 gives 32.
    return static_cast<int>((sys_days{days{FloorDiv(ms, kMsPerDay)}} - first).count()) + 1;
}
DateTime DateTime::Date() const {
    return {FloorDiv(ms, kMsPerDay) * kMsPerDay};
}

namespace {
void Pad(std::string& out, int v, int width) {
    std::string s = std::to_string(v);
    // Pads but never cuts: 7 at width 2 becomes "07", while 12345 at width 4 stays whole.
    if (static_cast<int>(s.size()) < width) out.append(width - s.size(), '0');
    out += s;
}
}  // namespace

std::string DateTime::ToString(std::string_view f) const {
    std::string out;
    for (size_t i = 0; i < f.size();) {
        // substr clamps at the end of the pattern, so a token cut short there fails to match and
        // is copied as literals.
        auto tok = [&](std::string_view t) { return f.substr(i, t.size()) == t; };
        if (tok("yyyy")) {
            Pad(out, Year(), 4);
            i += 4;
        } else if (tok("MM")) {
            Pad(out, Month(), 2);
            i += 2;
        } else if (tok("dd")) {
            Pad(out, Day(), 2);
            i += 2;
        } else if (tok("HH")) {
            Pad(out, Hour(), 2);
            i += 2;
        } else if (tok("mm")) {
            Pad(out, Minute(), 2);
            i += 2;
        } else if (tok("ss")) {
            Pad(out, Second(), 2);
            i += 2;
        } else if (tok("fff")) {
            Pad(out, Millisecond(), 3);
            i += 3;
        } else
            out += f[i++];
    }
    return out;
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view f) {
    // Fields the pattern leaves out keep these defaults: "07:30" read with "HH:mm" gives 27000000
    // ms.
    int y = 1970, mo = 1, d = 1, h = 0, mi = 0, s = 0, ms = 0;
    size_t p = 0;
    // Takes exactly width digits, without sign or spaces; out and p change only on success.
    auto num = [&](int width, int& out) {
        if (p + width > text.size()) return false;
        int v = 0;
        for (int k = 0; k < width; ++k) {
            char c = text[p + k];
            if (c < '0' || c > '9') return false;
            v = v * 10 + (c - '0');
        }
        out = v;
        p += width;
        return true;
    };
    for (size_t i = 0; i < f.size();) {
        auto tok = [&](std::string_view t) { return f.substr(i, t.size()) == t; };
        bool ok = true;
        if (tok("yyyy")) {
            ok = num(4, y);
            i += 4;
        } else if (tok("MM")) {
            ok = num(2, mo);
            i += 2;
        } else if (tok("dd")) {
            ok = num(2, d);
            i += 2;
        } else if (tok("HH")) {
            ok = num(2, h);
            i += 2;
        } else if (tok("mm")) {
            ok = num(2, mi);
            i += 2;
        } else if (tok("ss")) {
            ok = num(2, s);
            i += 2;
        } else if (tok("fff")) {
            ok = num(3, ms);
            i += 3;
        } else {
            ok = p < text.size() && text[p] == f[i];
            ++p;
            ++i;
        }
        if (!ok) return std::nullopt;
    }
    if (p != text.size()) return std::nullopt;
    year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // ok() rejects dates such as February 30, which FromParts would carry into March. ms needs no
    // check, as three digits stop at 999.
    if (!ymd.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    return FromParts(y, mo, d, h, mi, s, ms);
}

DateTime SystemClock::UtcNow() {
    auto now = time_point_cast<milliseconds>(system_clock::now());
    return {now.time_since_epoch().count()};
}

DateTime SystemClock::LocalNow() {
    DateTime utc = UtcNow();
    std::time_t t = static_cast<std::time_t>(FloorDiv(utc.ms, 1000));
    std::tm local{};
    localtime_r(&t, &local);
    // tm counts years from 1900 and months from 0. time_t holds whole seconds here, so the
    // milliseconds come from utc.
    return DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                               local.tm_min, local.tm_sec, static_cast<int>(utc.ms % 1000));
}

DateTime SimulatedClock::LocalNow() {
    Engine* e = Engine::TryCurrent();
    double elapsed = e ? e->In().unscaledTime : 0.0;
    // Adding to the fixed start on each call keeps millisecond truncation from building up.
    // Without an engine the result is the start itself.
    return start_.AddSeconds(elapsed);
}

DateTime Clock::Now() {
    return EngineInternals::In().clock->LocalNow();
}
DateTime Clock::UtcNow() {
    return EngineInternals::In().clock->UtcNow();
}

}  // namespace engine
