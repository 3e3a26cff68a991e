#pragma once

#include "platform/lua/State.h"

namespace bindings {

void BindQXButtonClick(engine::lua::State& state);
void BindQXScrollExpand(engine::lua::State& state);
void BindQXGameCircleScrollView(engine::lua::State& state);
void BindUIPointerOtherAreaCall(engine::lua::State& state);

}  // namespace bindings
