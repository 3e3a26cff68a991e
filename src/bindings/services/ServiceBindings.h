#pragma once

#include "platform/lua/State.h"

namespace bindings {

void BindNativeManagerAccessor(engine::lua::State& state);
void BindNativeManager(engine::lua::State& state);
void BindSDKManagerAccessor(engine::lua::State& state);
void BindSDKManager(engine::lua::State& state);
void BindGVoiceMgrAccessor(engine::lua::State& state);
void BindGVoiceMgr(engine::lua::State& state);
void BindLoginHelper(engine::lua::State& state);
void BindUpdateDataSourceUpdate(engine::lua::State& state);
void BindDolphinMgrAccessor(engine::lua::State& state);
void BindDolphinMgr(engine::lua::State& state);

}  // namespace bindings
