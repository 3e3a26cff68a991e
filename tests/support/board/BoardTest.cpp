/*
 * Gives the project an empty "main" from the beginning, so that a test can start the host without
 * writing a script of its own.
 */
#include "support/board/BoardTest.h"

#include "app/Host.h"
#include "script/LuaStateManager.h"
#include "support/Folders.h"
#include "support/Frames.h"

namespace test {

using namespace QXGAME::QXBoard;

BoardTest::BoardTest() {
    project.Remove("Scenes/Start.scene").Script("main", "");
}

void BoardTest::Start() {
    StartHost(project.Pack(), TempPath("data"));
    ASSERT_TRUE(StepUntil([] { return LuaStateManager::Instance() != nullptr; }));
}

}  // namespace test
