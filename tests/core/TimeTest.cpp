/*
 * Tests the frame-driven timers and the clock. Timers advance only when Tick is called with the
 * seconds of a frame, so Firings and Add can script exact times and record which callbacks ran.
 * The timers live in one static list, which several tests change from inside a callback. The clock
 * tests compare the device time with the frame time, which moves only on Update, and convert dates
 * in a set time zone.
 */
#include <cstdlib>
#include <ctime>

#include <gmock/gmock.h>

#include "core/time/TimeTickTools.h"
#include "core/time/TimeTools.h"
#include "support/Logs.h"

namespace {

using namespace QXGAME::QXBoard;
using testing::ElementsAre;
using Timers = TimeTickTools;

/// The ticks, out of ten, in which a timer fires.
std::vector<int> Firings(float duration, int cycle, float firstFrame, float laterFrames) {
    // Drops the timers of earlier runs, whose callbacks refer to locals that no longer exist.
    Timers::Init();
    std::vector<int> ticks;
    int tick = 1;
    const auto record = [&] { ticks.push_back(tick); };
    Timers::AddTimeTickTask(duration, record, cycle);
    for (; tick <= 10; ++tick)
        Timers::Tick(tick == 1 ? firstFrame : laterFrames);
    return ticks;
}

// Adds a timer that fires every second until it is removed, writes its name to the log and then
// runs the extra action. Returns the timer's id.
int Add(
    std::string& log, char name, engine::Action then = [] {}) {
    const auto fire = [&log, name, then] {
        log += name;
        then();
    };
    return Timers::AddTimeTickTask(1, fire, -1);
}

TEST(Timers, FireByTheirCycleAndCarryTheOvershoot) {
    // The time reaches 1.2 at tick 3, and the extra 0.2 counts towards the next round: 2.0 falls
    // on tick 5 and 3.2 on tick 8, the third and last firing.
    EXPECT_THAT(Firings(1, 3, 0.4f, 0.4f), ElementsAre(3, 5, 8));
    // The first frame is worth three firings, but a timer fires at most once a tick, so they
    // spread over ticks 1 to 3. The fourth is due at 0.4 seconds, passed at tick 5 with 0.414.
    EXPECT_THAT(Firings(0.1f, -1, 0.35f, 0.016f), ElementsAre(1, 2, 3, 5));
    for (const int once : {0, 1, -2, INT32_MIN})
        EXPECT_THAT(Firings(1, once, 1, 1), ElementsAre(1));
    EXPECT_THROW(Timers::AddTimeTickTask(1, nullptr, 1), engine::ArgumentError);
}

TEST(Timers, PauseKeepsTheTimeLeftAndRemovalReportsIt) {
    std::string log;
    const int id = Add(log, 'a');
    Timers::Tick(0.25f);
    EXPECT_EQ(Timers::PauseTimerTaskByID(id, true), 1);
    // These five seconds do not count, as the timer is paused. It has run for 0.5 seconds when it
    // is removed.
    Timers::Tick(5);
    Timers::PauseTimerTaskByID(id, false);
    Timers::Tick(0.25f);
    EXPECT_EQ(log, "");

    float left = 0;
    const auto tell = [&](float seconds) { left += seconds; };
    // The last argument makes removal run the callback, which logs "a". The 0.5 seconds left go to
    // tell, and the second removal finds no timer and reports nothing.
    EXPECT_EQ(Timers::RemoveTimerTaskByID(id, tell, true), 1);
    EXPECT_EQ(Timers::RemoveTimerTaskByID(id, tell, true), -1);
    EXPECT_EQ(Timers::PauseTimerTaskByID(id, true), -1);
    EXPECT_EQ(log, "a");
    EXPECT_EQ(left, 0.5f);
}

TEST(Timers, ACallbackMayRemoveAndAddTimersOrFail) {
    std::string log;
    Add(log, 'a');
    const int b = Add(log, 'b');
    const int c = Add(log, 'c');
    Add(log, 'd', [&] {
        Timers::RemoveTimerTaskByID(b);
        Timers::RemoveTimerTaskByID(c);
        Timers::RemoveTimerTaskByID(c + 1, true);
        Add(log, 'e');
        throw engine::Error("broken");
    });
    // Newer timers fire first, so d runs before the others and takes out b and c before their
    // turn. Removing itself does not run it again, e has to wait for the next tick, and the
    // exception is logged without keeping a from firing.
    Timers::Tick(1);
    EXPECT_EQ(log, "da");
    EXPECT_EQ(test::TakeErrors("broken"), 1);
    Timers::Tick(1);
    EXPECT_EQ(log, "daea");
}

TEST(Timers, AResetInsideATickEndsIt) {
    for (const auto reset : {Timers::RemoveAllTasks, Timers::Init}) {
        Timers::RemoveAllTasks();
        std::string log;
        int next = 0;
        Add(log, 'a');
        Add(log, 'b', [&] {
            reset();
            next = Add(log, 'c');
        });
        Timers::Tick(1);
        EXPECT_EQ(log, "b");
        Timers::Tick(1);
        EXPECT_EQ(log, "bc");
        // RemoveAllTasks starts the ids again at 1. Init drops the timers but goes on counting, so
        // c follows a and b as number 3.
        EXPECT_EQ(next, reset == Timers::Init ? 3 : 1);
    }
}

TEST(Timers, TheRestKeepTheirOrderWhenMostAreRemoved) {
    std::string log;
    std::vector<int> ids;
    for (const char name : std::string_view("abcdefgh"))
        ids.push_back(Add(log, name));
    Add(log, 'i', [&] {
        for (const int id : ids)
            Timers::RemoveTimerTaskByID(id);
        Add(log, 'j');
    });
    Timers::Tick(1);
    EXPECT_EQ(log, "i");
    EXPECT_EQ(Timers::RemoveTimerTaskByID(ids[0]), -1);
    Timers::Tick(1);
    // The second tick adds "ji": j is the newer timer and comes before i, even after eight of the
    // nine older ones were removed.
    EXPECT_EQ(log, "iji");
}

TEST(Timers, ACompletionThatRemovesItsOwnTimerRunsOnce) {
    std::string log;
    Add(log, 'a', [] { EXPECT_EQ(Timers::RemoveTimerTaskByID(1, true), 1); });
    // The callback runs before this removal is done and removes the timer itself. The inner call
    // therefore returns 1, and this one finds nothing left.
    EXPECT_EQ(Timers::RemoveTimerTaskByID(1, true), -1);
    Timers::Tick(1);
    EXPECT_EQ(log, "a");
}

TEST(Clock, FollowsTheDeviceWhileTheFrameTimeStands) {
    const std::int64_t before = std::time(nullptr);
    const std::int64_t frame = TimeTools::ClientFrameTime();
    // Waits until the device clock has passed the frame time, so that the Update below must give a
    // later one.
    while (TimeTools::ClientNow() <= frame) {
    }
    EXPECT_GE(TimeTools::ClientNowSeconds(), before);
    EXPECT_LT(TimeTools::ClientNowSeconds(), before + 600);

    TimeInfo::Instance().ServerMinusClientTime = 500;
    EXPECT_EQ(TimeTools::ServerFrameTime(), frame + 500);
    TimeInfo::Instance().Update();
    EXPECT_GT(TimeTools::ClientFrameTime(), frame);

    // In this notation the sign is reversed: "CST-8" lies eight hours east of UTC. Rounding to
    // hours absorbs the moment between the two readings.
    setenv("TZ", "CST-8", 1);
    EXPECT_EQ(std::chrono::round<std::chrono::hours>(TimeTools::DateTimeNow() - DateTime::UtcNow()).count(),
              8);
}

TEST(Clock, ConvertsDatesInItsTimeZone) {
    TimeInfo& clock = TimeInfo::Instance();
    clock.SetTimeZone(8);
    // In UTC this is 17:05:09.042 on 28 February; eight hours more lead into the leap day.
    const DateTime date = clock.ToDateTime(1'709'139'909'042);
    EXPECT_EQ(date.ToString(), "2024-02-29 01:05:09");
    EXPECT_EQ(date.Millisecond(), 42);
    EXPECT_EQ(clock.Transition(date), 1'709'139'909'042);
    EXPECT_THROW(clock.ToDateTime(INT64_MIN), engine::RangeError);
    // The clock cannot be read after this, so it has to come last.
    clock.Dispose();
    EXPECT_THROW(TimeTools::ClientNow(), engine::NullReferenceError);
}

}  // namespace
