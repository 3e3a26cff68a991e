/*
 * Exercises the pools for scene objects, found by name, and for plain C++ objects, found by type,
 * all through one manager. Idle scene objects are children of the manager's transform, so the
 * tests inspect that transform to see what a pool holds. Misuse shows up as a logged error or
 * warning, which the tests take and count, or as an exception.
 */
#include <gtest/gtest.h>

#include "support/Frames.h"
#include "support/Logs.h"
#include "ui/pools/GameObjectPoolManager.h"

using namespace engine;
using namespace QXGAME::QXBoard;
using namespace test;

TEST(GameObjectPool, HandsOutIdleObjectsLastFirstAndThenClones) {
    const auto manager = GameObjectPoolManager::Instance();
    RectTransform& root = manager->Transform();
    const auto pool = manager->CreatePool("coins", 2, World::CreateDormant("Coin"));
    ASSERT_EQ(root.ChildCount(), 2);
    EXPECT_FALSE(root.GetChild(1).Owner().IsActive());

    // Of the two idle children the last is handed out first. The next call takes the other, and
    // the third finds none idle and gets a clone without a parent.
    EXPECT_EQ(manager->NextAvailable("coins").Get(), &root.GetChild(1).Owner());
    const auto out = manager->NextAvailable("coins");
    const auto clone = manager->NextAvailable("coins");
    EXPECT_TRUE(out->IsActive() && clone->IsActive() && !clone->Transform().Parent());

    // A wrong pool name is reported and the object stays active and in use, so it can still be
    // returned correctly afterwards.
    pool->RecycleToPool("gems", clone);
    EXPECT_EQ(TakeErrors("Trting to recycle gameobject to a incorrect pool gems"), 1);
    EXPECT_TRUE(clone->IsActive());
    manager->RecycleToPool("coins", clone);
    EXPECT_TRUE(!clone->IsActive() && clone->Transform().IsWithin(root));

    manager->ClearCache();
    StepFrames();
    // The clone was idle and is destroyed with the cache; the object still handed out survives.
    // The pool pointer remains, but using it now throws.
    EXPECT_TRUE(out && !clone);
    EXPECT_THROW(pool->NextAvailable(), StateError);
    manager->RecycleToPool("coins", out);
    EXPECT_EQ(TakeWarnings("No pool available with name: coins"), 1);
    EXPECT_FALSE(manager->NextAvailable("coins"));
    EXPECT_EQ(TakeErrors("Invalid pool name specified: coins"), 1);
}

TEST(GameObjectPool, AnIdleObjectThatWasDestroyedIsReported) {
    const auto manager = GameObjectPoolManager::Instance();
    manager->CreatePool("coins", 1, World::CreateDormant("Coin"));
    // Destroys the idle object behind the pool's back. The pool then gives null and a warning
    // instead of making a clone.
    World::DestroyImmediate(manager->Transform().GetChild(0).Owner());
    EXPECT_FALSE(manager->NextAvailable("coins"));
    EXPECT_EQ(TakeWarnings("No object available in pool"), 1);
}

namespace first {
struct Bullet {};
}  // namespace first

namespace second {
struct Bullet {};
}  // namespace second

TEST(ObjectPool, HoldsOnlyWhatWasReturnedAndGoesByTheShortTypeName) {
    const auto manager = GameObjectPoolManager::Instance();
    std::string calls;
    const auto pool = manager->CreatePool<first::Bullet>([&](auto&) { calls += "get "; },
                                                         [&](auto&) { calls += "release "; });
    EXPECT_FALSE(manager->NextAvailable<first::Bullet>());
    // Both types are called Bullet, yet asking for the second must not yield the pool of the
    // first.
    EXPECT_FALSE(manager->GetPool<second::Bullet>());

    const auto bullet = std::make_shared<first::Bullet>();
    manager->RecycleToPool(bullet);
    // The second return logs an error but still runs the callback and is stored: two entries, less
    // the one taken below, leave a count of 1.
    manager->RecycleToPool(bullet);
    EXPECT_EQ(TakeErrors("already released"), 1);
    EXPECT_EQ(manager->NextAvailable<first::Bullet>(), bullet);
    EXPECT_EQ(pool->countInactive(), 1);
    EXPECT_EQ(calls, "release release get ");

    pool->ClearCache();
    EXPECT_THROW(pool->RecycleToPool(bullet), StateError);
}

TEST(GameObjectPool, ItsRootCannotLieInsideWhatIsCloned) {
    const auto original = World::Create("Original");
    // Idle clones are kept under the root, so here they would become part of the object that later
    // clones copy.
    const auto root = World::Create("Idle", original->Transform());
    EXPECT_THROW(GameObjectPool("pool", original, 3, root->Transform()), ArgumentError);
}
