/*
 * Declares the functions that register ListInt, String and QXJson with a Lua state.
 */
#pragma once

#include "platform/lua/State.h"

namespace bindings {

void BindListInt(engine::lua::State& state);
void BindString(engine::lua::State& state);
void BindQXJson(engine::lua::State& state);

}  // namespace bindings
