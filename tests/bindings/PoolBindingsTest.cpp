/*
 * Checks that a script's own pool hands a recycled object out again and refuses use after
 * ClearCache.
 */
#include "support/lua/LuaTest.h"

using PoolBindingsTest = test::LuaTest;

TEST_F(PoolBindingsTest, AScriptKeepsAPoolOfItsOwn) {
    // The recycled coin is reused, so root keeps a single child.
    Run(R"(local root = QXGameObjectPoolManager.Instance.transform
           pool = GameObjectPool("coins", Engine.SceneObject("Coin"), 1, root)
           local coin = pool:NextAvailable()
           pool:RecycleToPool("coins", coin)
           assert(not coin.active and pool:NextAvailable() == coin and root.childCount == 1)
           pool:ClearCache())");
    EXPECT_THAT(ErrorOf("pool:NextAvailable()"), testing::HasSubstr("has been cleared"));
}
