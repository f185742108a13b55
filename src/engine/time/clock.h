// Wall-clock date-times for calendar features, and the injectable clock that answers them.
// `DateTime` is a calendar value to the millisecond with no zone; the clock says whether it
// is local time or UTC.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct TimeSpan {
    int64_t ms = 0;
    static TimeSpan FromSeconds(double s) { return {static_cast<int64_t>(s * 1000.0)}; }
    double TotalSeconds() const { return ms / 1000.0; }
    double TotalMinutes() const { return ms / 60000.0; }
    double TotalHours() const { return ms / 3600000.0; }
    double TotalDays() const { return ms / 86400000.0; }
    int Days() const { return static_cast<int>(ms / 86400000); }
    int Hours() const { return static_cast<int>(ms / 3600000 % 24); }
    int Minutes() const { return static_cast<int>(ms / 60000 % 60); }
    int Seconds() const { return static_cast<int>(ms / 1000 % 60); }
    auto operator<=>(const TimeSpan&) const = default;
};

struct DateTime {
    int64_t ms = 0;  // milliseconds since 1970-01-01 00:00:00 of the same calendar

    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                              int second = 0, int millisecond = 0);
    static DateTime FromUnixMilliseconds(int64_t ms) { return {ms}; }
    int64_t UnixMilliseconds() const { return ms; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfWeek() const;  // 0 Sunday .. 6 Saturday
    int DayOfYear() const;
    DateTime Date() const;  // midnight of the same day

    DateTime AddMilliseconds(int64_t v) const { return {ms + v}; }
    DateTime AddSeconds(double v) const { return {ms + static_cast<int64_t>(v * 1000.0)}; }
    DateTime AddMinutes(double v) const { return AddSeconds(v * 60.0); }
    DateTime AddHours(double v) const { return AddSeconds(v * 3600.0); }
    DateTime AddDays(double v) const { return AddSeconds(v * 86400.0); }

    // Tokens: yyyy MM dd HH mm ss fff; anything else is copied.
    std::string ToString(std::string_view format = kStoredFormat) const;
    // Reads exactly the given pattern; none when the text does not match.
    static std::optional<DateTime> Parse(std::string_view text,
                                         std::string_view format = kStoredFormat);

    TimeSpan operator-(DateTime o) const { return {ms - o.ms}; }
    DateTime operator+(TimeSpan t) const { return {ms + t.ms}; }
    auto operator<=>(const DateTime&) const = default;

    // The one culture-independent pattern stored date-times use.
    static constexpr std::string_view kStoredFormat = "yyyy/MM/dd HH:mm:ss";
};

// Source of wall time. The engine holds one; tests and the runner inject their own.
class WallClock {
  public:
    virtual ~WallClock() = default;
    virtual DateTime LocalNow() = 0;
    virtual DateTime UtcNow() = 0;
};

// The machine's clock.
class SystemClock : public WallClock {
  public:
    DateTime LocalNow() override;
    DateTime UtcNow() override;
};

// A clock that stands still until moved: for tests.
class ManualClock : public WallClock {
  public:
    explicit ManualClock(DateTime local, int utcOffsetMinutes = 0)
        : local_(local), offsetMinutes_(utcOffsetMinutes) {}
    void Set(DateTime local) { local_ = local; }
    void Advance(double seconds) { local_ = local_.AddSeconds(seconds); }
    DateTime LocalNow() override { return local_; }
    DateTime UtcNow() override { return local_.AddMinutes(-offsetMinutes_); }

  private:
    DateTime local_;
    int offsetMinutes_;
};

// A clock that starts at a given local time and runs with the engine's real time: the
// headless runner's injected clock.
class SimulatedClock : public WallClock {
  public:
    explicit SimulatedClock(DateTime localStart, int utcOffsetMinutes = 0)
        : start_(localStart), offsetMinutes_(utcOffsetMinutes) {}
    DateTime LocalNow() override;
    DateTime UtcNow() override { return LocalNow().AddMinutes(-offsetMinutes_); }

  private:
    DateTime start_;
    int offsetMinutes_;
};

// Facade over the running engine's clock.
class Clock {
  public:
    static DateTime Now();     // local
    static DateTime UtcNow();  // UTC
};

}  // namespace engine
