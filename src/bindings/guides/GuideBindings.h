/*
 * Declares the functions that register EventPenetrate and QXGuideMask with a Lua state.
 */
#pragma once

#include "platform/lua/State.h"

namespace bindings {

void BindEventPenetrate(engine::lua::State& state);
void BindQXGuideMask(engine::lua::State& state);

}  // namespace bindings
