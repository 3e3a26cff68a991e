#include "support/lua/LuaTest.h"

#include "app/AllComponents.h"

namespace test {

LuaTest::LuaTest() {
    QXGAME::QXBoard::RegisterAllComponents();
    bindings::BindAll(State());
}

void LuaTest::Relaunch() {
    Reopen();
    bindings::BindAll(State());
}

}  // namespace test
