/*
 * Converts between clock readings and milliseconds since 1970, through one shared instance.
 */
#include "core/time/TimeInfo.h"

#include "platform/base/Errors.h"

using std::chrono::milliseconds;

namespace QXGAME::QXBoard {

TimeInfo& TimeInfo::Instance() {
    static TimeInfo instance;
    // The flag is never cleared, so every later call throws too.
    if (instance.disposed_)
        throw engine::NullReferenceError("the clock has been disposed");
    return instance;
}

void TimeInfo::SetTimeZone(int hours) {
    // Runs first, so an hour count out of range throws and leaves both fields unchanged.
    dt = dt1970.AddMilliseconds(milliseconds(std::chrono::hours(hours)).count());
    timeZone = hours;
}

std::int64_t TimeInfo::ClientNow() const {
    return duration_cast<milliseconds>(DateTime::UtcNow() - dt1970).count();
}

std::int64_t TimeInfo::Transition(DateTime d) const {
    // Undoes ToDateTime: with zone 8, 1970-01-01 08:00 gives 0.
    return duration_cast<milliseconds>(d - dt).count();
}

}  // namespace QXGAME::QXBoard
