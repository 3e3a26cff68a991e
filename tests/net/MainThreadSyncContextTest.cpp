/*
 * Checks that work posted from the thread that runs Update is done at once, while work from other
 * threads waits for Update and keeps its order.
 */
#include <gtest/gtest.h>

#include "net/MainThreadSyncContext.h"
#include "platform/base/Errors.h"

namespace QXGAME::QXBoard {
namespace {

TEST(MainThreadSyncContext, RunsOwnPostsAtOnceAndOthersInOrderDespiteAnError) {
    MainThreadSyncContext& context = MainThreadSyncContext::Instance();
    std::string order;
    const auto postFromWorker = [&](std::function<void()> action) {
        // The temporary thread is joined at the end of this statement, so one post is complete
        // before the next begins and the order is fixed.
        std::jthread([&] { context.Post(action); });
    };
    postFromWorker([&] { order += 'b'; });
    postFromWorker([] { throw engine::Error("failed"); });
    postFromWorker([&] { order += 'c'; });
    context.Post([&] { order += 'a'; });
    // The error leaves Update after b, with c still queued; the next Update runs c before d.
    EXPECT_THROW(context.Update(), engine::Error);
    EXPECT_EQ(order, "ab");

    postFromWorker([&] { order += 'd'; });
    context.Update();
    EXPECT_EQ(order, "abcd");
}

TEST(MainThreadSyncContext, EndlessPostsDoNotHoldUpdate) {
    MainThreadSyncContext& context = MainThreadSyncContext::Instance();
    int runs = 0;
    // Each run queues the next before it returns, so an Update that went on until the queue was
    // empty would never end.
    std::function<void()> again = [&] {
        ++runs;
        std::jthread([&] { context.Post(again); });
    };
    again();
    context.Update();
    EXPECT_GE(runs, 2);
}

}  // namespace
}  // namespace QXGAME::QXBoard
