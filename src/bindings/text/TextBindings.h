#pragma once

#include "platform/lua/State.h"

namespace bindings {

void BindHrefTextEx(engine::lua::State& state);

}  // namespace bindings
