/*
 * Keeps countdown timers in a map by id, plus a list that preserves their age. Tick walks a copy
 * of that list and fires what has run out. Since callbacks may change the timers at any point, a
 * timer is looked up again by id, and a reset counter shows whether Init ran meanwhile.
 */
#include "core/time/TimeTickTools.h"

#include <limits>
#include <ranges>
#include <unordered_map>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/NeverDestroyed.h"

namespace QXGAME::QXBoard {
namespace {

constexpr int kUnlimited = -1;
constexpr int kDone = 1;
constexpr int kNoSuchTimer = -1;

struct TimerTickTask {
    int id;
    engine::Action callback;
    float duration;  ///< Until the next firing.
    float interval;
    int cycle;
    bool pause = false;
    // Set while the callback runs, so that a callback which completes its own timer does not run
    // itself again.
    bool firing = false;
};

struct Timers {
    int timerTickTaskID = 0;

    /// Oldest first. A removed timer leaves the map at once but this list only when it is compacted, which
    /// happens once it holds as many removed ids as live ones: erasing each id on its own would make a tick
    /// in which older timers run out cost the square of their number.
    std::vector<int> timerTickTaskIDList;
    // References to elements survive insertions, so a callback may add timers while Fire and Tick
    // still hold one to the current timer.
    std::unordered_map<int, TimerTickTask> timerTickTasksDic;
    // Ids alone cannot reveal a reset: after RemoveAllTasks they restart, and the same id may
    // belong to a new timer.
    unsigned resets = 0;

    TimerTickTask* Find(int id) {
        const auto found = timerTickTasksDic.find(id);
        return found == timerTickTasksDic.end() ? nullptr : &found->second;
    }

    void Remove(int id) {
        timerTickTasksDic.erase(id);
        // With 3 timers left, a list of 6 stays and one of 7 is compacted.
        if (timerTickTaskIDList.size() > 2 * timerTickTasksDic.size())
            std::erase_if(timerTickTaskIDList,
                          [&](int listed) { return !timerTickTasksDic.contains(listed); });
    }

    /// Runs the callback, and returns whether the timer has outlived it.
    bool Fire(TimerTickTask& task) {
        if (std::exchange(task.firing, true))
            return true;
        // Copied because the callback may remove the timer, after which task must not be touched.
        const int id = task.id;
        const unsigned resetsBefore = resets;
        engine::RunLoggingErrors(task.callback);
        if (resets != resetsBefore || !Find(id))
            return false;
        task.firing = false;
        return true;
    }
};

Timers& State() {
    return engine::NeverDestroyed<Timers>();
}

}  // namespace

void TimeTickTools::Init() {
    Timers& timers = State();
    ++timers.resets;
    timers.timerTickTaskIDList.clear();
    timers.timerTickTasksDic.clear();
}

void TimeTickTools::RemoveAllTasks() {
    Init();
    State().timerTickTaskID = 0;
}

int TimeTickTools::AddTimeTickTask(float duration, engine::Action callback, int cycle) {
    Timers& timers = State();
    // Both checks come before the counter moves, so a refused timer uses up no id.
    if (!callback)
        throw engine::ArgumentError("a timer needs a callback");
    if (timers.timerTickTaskID == std::numeric_limits<int>::max())
        throw engine::StateError("the timer ids are used up");
    const int id = ++timers.timerTickTaskID;
    timers.timerTickTasksDic.emplace(id, TimerTickTask{id, std::move(callback), duration, duration, cycle});
    timers.timerTickTaskIDList.push_back(id);
    return id;
}

int TimeTickTools::RemoveTimerTaskByID(int eventID, bool complete) {
    return RemoveTimerTaskByID(eventID, SecondsCallback(), complete);
}

int TimeTickTools::RemoveTimerTaskByID(int eventID, SecondsCallback callback, bool complete) {
    Timers& timers = State();
    TimerTickTask* task = timers.Find(eventID);
    if (!task)
        return kNoSuchTimer;
    // Read before firing, which may destroy the task.
    const float secondsLeft = task->duration;
    // False means that the firing already removed the timer; removing by id again could then hit a
    // newer one.
    const bool alive = !complete || timers.Fire(*task);
    if (alive)
        timers.Remove(eventID);
    if (callback)
        callback(secondsLeft);
    return alive ? kDone : kNoSuchTimer;
}

int TimeTickTools::PauseTimerTaskByID(int eventID, bool pause) {
    TimerTickTask* task = State().Find(eventID);
    if (!task)
        return kNoSuchTimer;
    task->pause = pause;
    return kDone;
}

void TimeTickTools::Tick(float deltaTime) {
    Timers& timers = State();
    const unsigned resetsBefore = timers.resets;
    // Callbacks may change the list during the walk. Timers they add are missing from the copy and
    // first count down in the next tick.
    const std::vector<int> snapshot = timers.timerTickTaskIDList;
    for (const int id : std::views::reverse(snapshot)) {
        if (timers.resets != resetsBefore)
            return;
        TimerTickTask* task = timers.Find(id);
        if (!task || task->pause)
            continue;
        task->duration -= deltaTime;
        if (task->duration > 0 || !timers.Fire(*task))
            continue;
        // A cycle of 3 counts down to 2, 1 and 0 and ends at the third firing; 0 ends after the
        // first.
        if (task->cycle == kUnlimited || (task->cycle > 0 && --task->cycle > 0))
            task->duration += task->interval;
        else
            timers.Remove(id);
    }
}

}  // namespace QXGAME::QXBoard
