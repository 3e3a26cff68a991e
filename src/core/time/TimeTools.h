/*
 * Forwards time queries to the shared TimeInfo, whose Instance throws once it has been disposed,
 * and defines common spans in milliseconds.
 */
#pragma once

#include <cstdint>

#include "core/time/TimeInfo.h"

namespace QXGAME::QXBoard {

/// The scripts' view of TimeInfo. All in milliseconds, unless the name says otherwise.
class TimeTools {
public:
    static constexpr std::int64_t Minute = 60'000;
    static constexpr std::int64_t Hour = 60 * Minute;
    static constexpr std::int64_t OneDay = 24 * Hour;

    static std::int64_t ClientNow() { return TimeInfo::Instance().ClientNow(); }
    // Integer division drops the fraction: 1999 ms gives 1.
    static std::int64_t ClientNowSeconds() { return ClientNow() / 1000; }
    // Bypasses TimeInfo, so it follows the device's time zone and ignores SetTimeZone and Dispose.
    static DateTime DateTimeNow() { return DateTime::Now(); }
    static std::int64_t ServerNow() { return TimeInfo::Instance().ServerNow(); }
    static std::int64_t ClientFrameTime() { return TimeInfo::Instance().ClientFrameTime(); }
    static std::int64_t ServerFrameTime() { return TimeInfo::Instance().ServerFrameTime(); }
};

}  // namespace QXGAME::QXBoard
