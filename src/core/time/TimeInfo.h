#pragma once

#include <cstdint>

#include "core/time/DateTime.h"

namespace QXGAME::QXBoard {

/// The device's wall clock and the server's offset from it, in milliseconds since 1970 in UTC.
class TimeInfo {
public:
    /// Made on first use. Throws NullReferenceError after Dispose.
    static TimeInfo& Instance();

    /// Hours by which ToDateTime and Transition shift the epoch.
    int TimeZone() const { return timeZone; }
    void SetTimeZone(int hours);

    void Update() { FrameTime = ClientNow(); }

    std::int64_t ClientNow() const;
    std::int64_t ServerNow() const { return ClientNow() + ServerMinusClientTime; }
    std::int64_t ClientFrameTime() const { return FrameTime; }
    std::int64_t ServerFrameTime() const { return FrameTime + ServerMinusClientTime; }

    DateTime ToDateTime(std::int64_t timeStamp) const { return dt.AddMilliseconds(timeStamp); }
    std::int64_t Transition(DateTime d) const;

    void Dispose() { disposed_ = true; }

    std::int64_t ServerMinusClientTime = 0;

    /// The time of the last Update, or else of the clock's first use. The host never calls Update.
    std::int64_t FrameTime = ClientNow();

private:
    static constexpr DateTime dt1970{};

    TimeInfo() = default;

    int timeZone = 0;
    DateTime dt = dt1970;
    bool disposed_ = false;
};

}  // namespace QXGAME::QXBoard
