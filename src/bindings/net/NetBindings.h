/*
 * Declares the functions that register the network, session, byte buffer and HTTP types with the
 * Lua state they are handed.
 */
#pragma once

#include "platform/lua/State.h"

namespace bindings {

void BindNetworkManagerAccessor(engine::lua::State& state);
void BindNetworkManager(engine::lua::State& state);
void BindNetworkProtocol(engine::lua::State& state);
void BindNetworkConst(engine::lua::State& state);
// Registers the memory stream class as well, which therefore has no binder of its own here.
void BindSession(engine::lua::State& state);
void BindByteBuffer(engine::lua::State& state);
void BindHttpManagerAccessor(engine::lua::State& state);
void BindHttpManager(engine::lua::State& state);

}  // namespace bindings
