/*
 * Tests how results reach their handlers: EventsManager queues them and handles one per frame,
 * while BaseResultHandler calls its listeners at once. In both, a handler that throws must not
 * hold up the ones after it. The last test runs an initialization function registered through a
 * mark.
 */
#include <thread>

#include <gtest/gtest.h>

#include "core/events/BaseResultHandler.h"
#include "core/events/EventsManager.h"
#include "core/events/QXGameSDK.h"
#include "support/Frames.h"
#include "support/Logs.h"

namespace {

using namespace QXGAME;

TEST(EventsManager, DeliversOneResultPerFrameAndDropsThoseThatFail) {
    std::string log;
    EventsManager::MakeEvent(1, [&](const std::string& json) { log += json; });
    // The first handler made for an id stays, so this one must not be heard.
    EventsManager::MakeEvent(1, [&](const std::string&) { log += "second handler"; });
    EventsManager::MakeEvent(2, [](const std::string&) {
        // Reported from inside a handler, c joins the end of the queue, behind b.
        EventsManager::OnResult(1, "c");
        throw engine::Error("broken");
    });
    for (const auto& [id, json] : {std::pair{1, "a"}, {2, ""}, {3, ""}, {1, "b"}})
        EventsManager::OnResult(id, json);

    EXPECT_EQ(EventsManager::Instance(), EventsManager::Instance());
    for (int frame = 0; frame < 6; ++frame) {
        test::StepFrames();
        log += '|';
    }
    // Frame 1 gives a, frame 2 throws, frame 3 finds no handler for id 3, frame 4 gives b, frame 5
    // gives c and frame 6 has nothing left.
    EXPECT_EQ(log, "a|||b|c||");
}

TEST(EventsManager, TakesResultsFromOtherThreads) {
    int received = 0;
    EventsManager::Instance();
    EventsManager::MakeEvent(1,
                             [&](const std::string& json) { EXPECT_EQ(json, std::to_string(received++)); });
    const std::jthread native([] {
        for (int i = 0; i < 100; ++i)
            EventsManager::OnResult(1, std::to_string(i));
    });
    // At one result per frame this takes at least 100 frames. The handler compares each text with
    // its own counter, so the order is checked too.
    EXPECT_TRUE(test::StepUntil([&] { return received == 100; }));
}

TEST(BaseResultHandler, AListenerThatFailsOrLeavesDoesNotStopTheOthers) {
    using Handler = BaseResultHandler<int>;
    int calls = 0;
    const OnResultHandler counter = [&](const BaseResult&) { ++calls; };
    const OnResultHandler leaver = [&](const BaseResult&) {
        Handler::RemoveResultListener(leaver);
        throw engine::Error("broken");
    };
    // The counter is added twice but called once per round, so two rounds give 2 calls and not 4.
    // The leaver is gone after the first round, so its error appears once.
    for (const auto& listener : {leaver, counter, counter})
        Handler::AddResultListener(listener);
    Handler::OnResult({});
    Handler::OnResult({});
    BaseResultHandler<bool>::OnResult({});
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(test::TakeErrors("broken"), 1);
}

TEST(QXGameSDK, RunsTheMarkedFunctions) {
    const QXInitAttribute mark(QXGameAPI::InitSDK);
    EXPECT_FALSE(QXGameSDK::IsInitialized());
    QXGameSDK::InitModules();
    EXPECT_TRUE(QXGameSDK::IsInitialized());
}

}  // namespace
