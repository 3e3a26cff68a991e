#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace QXGAME::QXBoard {

/// A reading of a calendar and a clock, in no particular time zone, from the year 1 to 9999.
class DateTime {
public:
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    /// 1970-01-01 00:00:00.
    DateTime() = default;

    static DateTime UtcNow();

    /// In the device's time zone.
    static DateTime Now();

    /// Throws RangeError when that leaves the calendar.
    DateTime AddMilliseconds(std::int64_t milliseconds) const;

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfWeek() const;  ///< Sunday is 0.
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;

    /// "2024-02-29 13:05:09".
    std::string ToString() const;

    friend Ticks operator-(DateTime a, DateTime b) { return a.time_ - b.time_; }
    bool operator==(const DateTime&) const = default;

private:
    explicit DateTime(std::chrono::sys_time<Ticks> time) : time_(time) {}

    std::chrono::sys_days Date() const { return std::chrono::floor<std::chrono::days>(time_); }
    std::chrono::hh_mm_ss<Ticks> TimeOfDay() const { return std::chrono::hh_mm_ss(time_ - Date()); }

    std::chrono::sys_time<Ticks> time_;
};

}  // namespace QXGAME::QXBoard
