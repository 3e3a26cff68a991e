#pragma once

#include "bindings/Bind.h"
#include "bindings/BindAll.h"
#include "support/scripts/Scripts.h"

namespace test {

/// A Lua state in which everything is bound, for the tests in tests/bindings/:
///
///     using TimerBindingsTest = test::LuaTest;
///
///     TEST_F(TimerBindingsTest, Fires) {
///         Run("QXTimeTickTools.AddTimeTickTask(1, function() fired = true end, 1)");
///         ...
///         EXPECT_TRUE(Eval<bool>("fired"));
///     }
class LuaTest : public Scripts {
protected:
    LuaTest();

    /// Closes the state and binds a new one.
    void Relaunch();
};

}  // namespace test
