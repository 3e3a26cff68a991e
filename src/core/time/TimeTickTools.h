#pragma once

#include "platform/base/Callback.h"

namespace QXGAME::QXBoard {

/// Countdown timers in seconds, addressed by ids that count up from 1. They have no clock of their own: the
/// script host calls Tick every frame. Main thread only.
///
/// A callback may add, pause and remove any timers, or call Init. An error that it raises is logged.
class TimeTickTools {
public:
    using SecondsCallback = engine::Callback<void(float)>;

    /// Drops every timer without firing it. Ids go on counting.
    static void Init();

    /// As Init, and ids begin again at 1.
    static void RemoveAllTasks();

    /// Fires every `duration` seconds: until it is removed if `cycle` is -1, else `cycle` times but at least
    /// once. Returns the id. An empty callback is an ArgumentError.
    static int AddTimeTickTask(float duration, engine::Action callback, int cycle);

    /// With `complete` the timer fires first, unless its callback is running already. Returns 1, or -1 if
    /// there is no such timer or that last firing removed it.
    static int RemoveTimerTaskByID(int eventID, bool complete = false);

    /// Also tells `callback`, if it is set, the seconds that were left.
    static int RemoveTimerTaskByID(int eventID, SecondsCallback callback, bool complete = false);

    /// Returns 1, or -1 if there is no such timer.
    static int PauseTimerTaskByID(int eventID, bool pause);

    /// Advances the timers that exist now, newest first. Each fires at most once, and catches up on a long
    /// frame in the following ones.
    static void Tick(float deltaTime);
};

}  // namespace QXGAME::QXBoard
