#include <gmock/gmock.h>

#include "platform/scene/FramePacer.h"

namespace {

using namespace std::chrono_literals;
using engine::FramePacer;
using testing::ElementsAre;

/// A clock that moves only when frames work or the pacer sleeps; it records where each sleep was to end.
class FramePacerTest : public testing::Test {
protected:
    /// Lets a frame work for that long, then waits for the next one. Returns the milliseconds since the
    /// start.
    double Frame(std::chrono::nanoseconds work = 0ns) {
        now_ += work;
        pacer_.WaitForNextFrame();
        return std::chrono::duration<double, std::milli>(now_ - start_).count();
    }

    std::chrono::nanoseconds oversleep_ = 0ns;
    std::vector<double> sleeps_;

private:
    FramePacer::TimePoint start_ = FramePacer::TimePoint(1h);
    FramePacer::TimePoint now_ = start_;
    FramePacer pacer_{10ms,
                      {[this] { return now_; },
                       [this](FramePacer::TimePoint due) {
                           EXPECT_GT(due, now_);
                           sleeps_.push_back(std::chrono::duration<double, std::milli>(due - start_).count());
                           now_ = due + oversleep_;
                       }}};
};

TEST_F(FramePacerTest, AFrameBeginsOnePeriodAfterTheOneBeforeWhateverItsWork) {
    EXPECT_EQ(Frame(), 10);
    EXPECT_EQ(Frame(3ms), 20);
    EXPECT_EQ(Frame(9ms), 30);
    EXPECT_THAT(sleeps_, ElementsAre(10, 20, 30));
}

TEST_F(FramePacerTest, ALateFrameIsNotMadeUpForByABurst) {
    Frame();
    EXPECT_EQ(Frame(35ms), 45);  // Due at 20: no sleep, and the next is due a period later.
    EXPECT_EQ(Frame(10ms), 55);
    EXPECT_EQ(Frame(), 65);
    EXPECT_THAT(sleeps_, ElementsAre(10, 65));
}

TEST_F(FramePacerTest, OversleepingDoesNotSlowThePace) {
    oversleep_ = 2ms;
    for (int frame = 0; frame < 99; ++frame)
        Frame(1ms);
    EXPECT_EQ(Frame(1ms), 1002);  // 100 frames of 10 ms, and the last sleep's 2 ms.
}

}  // namespace
