#pragma once

#include "platform/lua/State.h"

namespace bindings {

void BindGameDataUtils(engine::lua::State& state);
void BindInputHelper(engine::lua::State& state);
void BindBaseResult(engine::lua::State& state);
void BindQXGameLog(engine::lua::State& state);
void BindTimeTools(engine::lua::State& state);
void BindTimeTickTools(engine::lua::State& state);
void BindByteTools(engine::lua::State& state);
void BindFileTools(engine::lua::State& state);
void BindRandomTools(engine::lua::State& state);
void BindNetworkTools(engine::lua::State& state);
void BindAESEncryptTool(engine::lua::State& state);

}  // namespace bindings
