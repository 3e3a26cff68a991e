#pragma once

#include "support/content/TestProject.h"
#include "support/lua/LuaTest.h"

namespace test {

/// The whole host in this process, with the packer's own first scene: fill `project`, then call Start. The
/// chunks of the test run in a state of their own, beside the one that runs "main".
class BoardTest : public LuaTest {
protected:
    BoardTest();

    /// Packs the project, starts the host and steps frames until "main" has run.
    void Start();

    TestProject project;
};

}  // namespace test
