/*
 * Checks the order and the robustness of component hooks through Probe, which logs each hook as
 * text and can run a reaction inside it. Tests act on the world, step frames, and compare the log,
 * which TakeCalls also empties for the next stage. Destroy waits for the end of the frame, while
 * DestroyImmediate acts at once, even inside a hook.
 */
#include <thread>

#include <gtest/gtest.h>

#include "Probe.h"
#include "platform/scene/Application.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Messages.h"
#include "support/Frames.h"
#include "support/Logs.h"

using namespace engine;
using namespace test;

TEST(Lifecycle, HooksRunInOrder) {
    const auto parent = World::Create("a");
    // An inactive parent holds back every hook, so awake comes only with activation.
    parent->SetActive(false);
    const auto a = parent->AddComponent<Probe>();
    const auto b = Probe::Make("b", parent->Transform());
    StepFrames();
    EXPECT_EQ(Probe::TakeCalls(), "");

    parent->SetActive(true);
    // Each component is awakened and enabled before the next one is awakened, but all starts come
    // before the first update.
    EXPECT_EQ(Probe::TakeCalls(), "a.awake a.enable b.awake b.enable");
    StepFrames();
    EXPECT_EQ(Probe::TakeCalls(), "a.start b.start a.update b.update a.late b.late");

    a->SetEnabled(false);
    StepFrames();
    a->SetEnabled(true);
    World::Destroy(parent);
    // A second request is harmless: each hook still shows up once below.
    World::Destroy(parent);
    EXPECT_TRUE(b);
    StepFrames();
    // Enabling puts a behind b in the update order. Both still run that frame's update and late
    // hooks before they are destroyed.
    EXPECT_EQ(Probe::TakeCalls(), "a.disable b.update b.late a.enable b.update a.update b.late a.late "
                                  "a.disable b.disable a.destroy b.destroy");
    EXPECT_FALSE(b);
    EXPECT_FALSE(b.IsMissing());
    World::Create();  // Takes over a slot, which must not bring a handle back.
    EXPECT_THROW(b->Name(), NullReferenceError);
}

TEST(Lifecycle, AnyHookMayDestroyItsComponentItsObjectOrTheParent) {
    for (const std::string hook : {"awake", "enable", "start", "update", "late", "disable", "destroy"}) {
        for (const int victim : {0, 1, 2}) {
            const auto parent = World::Create("parent");
            Probe::reactions["x." + hook] = [&](Probe& self) {
                const Ref<Object> victims[] = {self, self.Owner(), parent};
                World::DestroyImmediate(victims[victim]);
                // Uses the component after its destruction, so its memory must last until the hook
                // returns.
                self.Record("survived");
            };
            const auto probe = Probe::Make("x", parent->Transform());
            StepFrames();
            // Brings about the disable and destroy hooks. For the earlier hooks the probe may
            // already be gone, and the call must then do nothing.
            World::Destroy(probe);
            StepFrames(2);

            const std::string calls = Probe::TakeCalls();
            EXPECT_NE(calls.find("survived"), calls.npos) << calls;
            EXPECT_NE(calls.find("destroy"), calls.npos) << calls;
            // The first and the last match are the same, so destroy ran exactly once.
            EXPECT_EQ(calls.find("destroy"), calls.rfind("destroy")) << calls;
            EXPECT_FALSE(probe);
        }
    }
}

TEST(Lifecycle, ATreeThatIsBeingDestroyedTakesNothingInAndLetsNothingOut) {
    const auto doomed = Probe::Make("doomed");
    const auto child = World::Create("child", doomed->Transform());
    const auto other = World::Create("other");
    Probe::reactions["doomed.destroy"] = [&](Probe& self) {
        // Moving out is refused without an error, unlike the three attempts to add something. The
        // child dies with its tree.
        child->Transform().SetParent(other->Transform());
        EXPECT_THROW(other->Transform().SetParent(self.Transform()), NullReferenceError);
        EXPECT_THROW(World::Create("late", self.Transform()), NullReferenceError);
        EXPECT_THROW(child->AddComponent<Probe>(), NullReferenceError);
    };
    World::DestroyImmediate(doomed->Owner());
    StepFrames();
    EXPECT_FALSE(child);
    EXPECT_EQ(other->Transform().ChildCount(), 0);
}

TEST(Lifecycle, AFailingHookIsLoggedAndTheFrameGoesOn) {
    Probe::Make("a");
    Probe::Make("b");
    Probe::reactions["a.update"] = [](Probe&) { StepFrames(); };
    StepFrames();
    EXPECT_EQ(TakeErrors("inside a frame"), 1);
    // Only the end is compared, as the log starts with the awake, enable and start hooks.
    EXPECT_TRUE(Probe::TakeCalls().ends_with("a.update b.update a.late b.late"));
}

TEST(Lifecycle, UnloadingScenesSparesKeptTreesAndWhatLeftThem) {
    const auto kept = World::Create("kept");
    const auto closed = World::Create("closed", kept->Transform());
    const auto other = World::Create("other");
    // Asked for on the child, yet the mark covers the whole tree, and the child keeps it after
    // leaving.
    World::KeepAcrossScenes(*closed);
    closed->Transform().SetParent(nullptr);
    World::UnloadScenes();
    EXPECT_TRUE(kept && closed && !other);
}

TEST(Lifecycle, MessagesPauseAndQuitReachComponents) {
    Probe::Make("a")->SetEnabled(false);
    Probe::Make("b");
    StepFrames();
    Probe::TakeCalls();

    // Posted from another thread and delivered in the next frame. The join makes sure that both
    // are queued by then.
    std::thread([] {
        Messages::Post("a", "Known", "hello");
        Messages::Post("nobody", "Known", "");
    }).join();
    StepFrames();
    EXPECT_EQ(TakeWarnings("nobody"), 1);
    Application::SetPaused(true);
    Application::SetPaused(true);
    Application::SetPaused(false);
    FrameLoop::Shutdown();
    // The disabled a gets messages and quit but no pause, and no second disable when destroyed.
    // Repeating SetPaused(true) has no effect.
    EXPECT_EQ(Probe::TakeCalls(),
              "a.hello b.update b.late b.pause b.resume a.quit b.quit a.destroy b.disable b.destroy");
}
