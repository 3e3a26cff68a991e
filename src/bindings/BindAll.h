#pragma once

#include "platform/lua/State.h"

namespace bindings {

/// Registers all that scripts see with a new state: the platform layer's types, then the host's.
void BindAll(engine::lua::State& state);

}  // namespace bindings
