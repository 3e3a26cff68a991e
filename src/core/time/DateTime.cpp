/*
 * Reads the system clock and splits a time into calendar and clock parts. The value is a count of
 * 100-nanosecond ticks since 1970; the getters derive the day and the time of day from it on each
 * call.
 */
#include "core/time/DateTime.h"

#include <ctime>

#include <fmt/core.h>

#include "platform/base/Errors.h"

namespace chrono = std::chrono;

namespace QXGAME::QXBoard {

DateTime DateTime::UtcNow() {
    return DateTime(chrono::floor<Ticks>(chrono::system_clock::now()));
}

DateTime DateTime::Now() {
    const DateTime utc = UtcNow();
    const std::time_t seconds = chrono::system_clock::to_time_t(utc.time_);
    std::tm local{};
    // localtime_r need not reread the time zone itself, so this picks up a change made while the
    // program runs.
    tzset();
    localtime_r(&seconds, &local);
    // The offset is added to the reading itself: at UTC+2 it is 7200 seconds, and 10:00 becomes
    // 12:00. Adding it to the full time keeps the fraction that time_t drops.
    return DateTime(utc.time_ + chrono::seconds(local.tm_gmtoff));
}

DateTime DateTime::AddMilliseconds(std::int64_t milliseconds) const {
    constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
    constexpr chrono::sys_days kDayAfterLast = chrono::year(10000) / 1 / 1;
    const auto start = chrono::floor<chrono::milliseconds>(time_);
    const chrono::milliseconds offset(milliseconds);
    // Compares the offset with the distance to each bound, because adding first could overflow for
    // huge offsets. At 9999-12-31 23:59:59.999 the upper distance is 1 ms, so 0 passes and 1
    // throws.
    if (offset < kFirstDay - start || offset >= kDayAfterLast - start)
        throw engine::RangeError("the date lies outside the years 1 to 9999");
    return DateTime(time_ + offset);
}

int DateTime::Year() const {
    // Date rounds down, not towards zero, so one hour before 1970 is 23:00 on 31 December 1969.
    return static_cast<int>(chrono::year_month_day(Date()).year());
}

int DateTime::Month() const {
    return static_cast<unsigned>(chrono::year_month_day(Date()).month());
}

int DateTime::Day() const {
    return static_cast<unsigned>(chrono::year_month_day(Date()).day());
}

int DateTime::DayOfWeek() const {
    return chrono::weekday(Date()).c_encoding();
}

int DateTime::Hour() const {
    return TimeOfDay().hours().count();
}

int DateTime::Minute() const {
    return TimeOfDay().minutes().count();
}

int DateTime::Second() const {
    return TimeOfDay().seconds().count();
}

int DateTime::Millisecond() const {
    // Rounds down as well: 0.1239999 s gives 123.
    return chrono::floor<chrono::milliseconds>(TimeOfDay().subseconds()).count();
}

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(),
                       Second());
}

}  // namespace QXGAME::QXBoard
