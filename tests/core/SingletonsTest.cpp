/*
 * Covers how a MonoSingleton finds or creates its component, how CoroutineMaker waits and calls
 * back, and how Platform builds its paths. The first two depend on the scene world, so the tests
 * unload scenes and step frames between calls to see which objects survive.
 */
#include <gtest/gtest.h>

#include "core/CoroutineMaker.h"
#include "core/MonoSingleton.h"
#include "core/Platform.h"
#include "platform/scene/FrameLoop.h"
#include "support/Frames.h"
#include "support/Logs.h"

using namespace engine;
using namespace QXGAME::QXBoard;
using namespace test;

namespace game {
class Manager : public MonoSingleton<Manager> {};
}  // namespace game

TEST(MonoSingleton, UsesAnActiveComponentOrMakesAKeptOne) {
    const auto placed = World::Create()->AddComponent<game::Manager>();
    EXPECT_EQ(game::Manager::Instance(), placed);
    World::UnloadScenes();

    const auto inactive = World::Create()->AddComponent<game::Manager>();
    // An inactive component is passed over, so Instance makes a new one. That one outlives the
    // unloading of the scenes, unlike the placed component.
    inactive->Owner().SetActive(false);
    const auto made = game::Manager::Instance();
    World::UnloadScenes();
    EXPECT_EQ(made->Name(), "INSTANCE_game.Manager");

    FrameLoop::Shutdown();
    EXPECT_FALSE(game::Manager::Instance());
}

TEST(CoroutineMaker, CallsBackWhenTheWaitEndsAndAlwaysRemovesItsHelper) {
    struct Request {
        bool IsDone() const { return done; }
        bool done = false;
    };
    int calls = 0;
    // With a null request there is nothing to wait for: the callback has run by the time Make
    // returns.
    CoroutineMaker::Make(std::shared_ptr<Request>(), [&] { ++calls; });
    EXPECT_EQ(calls, 1);

    const auto request = std::make_shared<Request>();
    CoroutineMaker::Make(request, [&] { ++calls; });
    CoroutineMaker::Make(WaitSeconds(0), [] { throw RangeError("broken"); });
    StepFrames();
    // The wait for the request goes on after its scene is unloaded, so the helper must be a kept
    // object.
    World::UnloadScenes();
    EXPECT_EQ(calls, 1);
    request->done = true;
    StepFrames();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(TakeErrors("broken"), 1);
    // Both helpers are gone, also the one whose callback threw.
    EXPECT_TRUE(World::Roots().empty());
}

TEST(Platform, DerivesItsPathsFromTheApplicationsFolders) {
    Application::Configure({"/app/base.apk", "/user/files"});
    EXPECT_EQ(Platform::GAME_DEFAULT_CONFIG_PATH(), "/app/base.apk/GameRes/Configs");
    EXPECT_EQ(Platform::STREAMING_ASSETS_PATH(), "jar:file:///app/base.apk!/assets");
    EXPECT_EQ(Platform::CACHE_ASSETS_PATH(), "/user/files");
}
