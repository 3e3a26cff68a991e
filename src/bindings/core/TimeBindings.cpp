#include "bindings/Bind.h"
#include "bindings/core/CoreBindings.h"
#include "core/time/TimeTickTools.h"
#include "core/time/TimeTools.h"

namespace bindings {

using namespace QXGAME::QXBoard;

void BindTimeTools(lua::State& state) {
    lua::Class<DateTime>(state, "Engine.DateTime")
        .ReadOnly("Year", &DateTime::Year)
        .ReadOnly("Month", &DateTime::Month)
        .ReadOnly("Day", &DateTime::Day)
        .ReadOnly("DayOfWeek", &DateTime::DayOfWeek)
        .ReadOnly("Hour", &DateTime::Hour)
        .ReadOnly("Minute", &DateTime::Minute)
        .ReadOnly("Second", &DateTime::Second)
        .ReadOnly("Millisecond", &DateTime::Millisecond)
        .Method("__tostring", &DateTime::ToString);

    lua::Class<TimeTools>(state, "QXTimeTools")
        .Constructor<>()
        .Static("ClientFrameTime", &TimeTools::ClientFrameTime)
        .Static("ClientNow", &TimeTools::ClientNow)
        .Static("ClientNowSeconds", &TimeTools::ClientNowSeconds)
        .Static("DateTimeNow", &TimeTools::DateTimeNow)
        .Static("ServerFrameTime", &TimeTools::ServerFrameTime)
        .Static("ServerNow", &TimeTools::ServerNow)
        .Constant("Hour", TimeTools::Hour)
        .Constant("Minute", TimeTools::Minute)
        .Constant("OneDay", TimeTools::OneDay);
}

void BindTimeTickTools(lua::State& state) {
    using Timers = TimeTickTools;
    lua::Class<Timers>(state, "QXTimeTickTools")
        .Constructor<>()
        .Static("AddTimeTickTask", &Timers::AddTimeTickTask)
        .Static("Init", &Timers::Init)
        .Static("PauseTimerTaskByID", &Timers::PauseTimerTaskByID)
        .Static("RemoveTimerTaskByID", lua::Pick<int, bool>(&Timers::RemoveTimerTaskByID))
        .Defaults(false)
        .Static("RemoveTimerTaskByID",
                lua::Pick<int, Timers::SecondsCallback, bool>(&Timers::RemoveTimerTaskByID))
        .Defaults(false);
}

}  // namespace bindings
