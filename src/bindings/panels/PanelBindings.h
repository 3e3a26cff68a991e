/*
 * Declares the binders for the face, sound and pool types, which are defined in separate source
 * files. Where a manager has both an accessor and a class binder, each must be called for its part
 * to be registered.
 */
#pragma once

#include "platform/lua/State.h"

namespace bindings {

void BindSoundManagerAccessor(engine::lua::State& state);
void BindSoundManager(engine::lua::State& state);
void BindLuaFaceManagerAccessor(engine::lua::State& state);
void BindLuaFaceManager(engine::lua::State& state);
void BindLuaFaceData(engine::lua::State& state);
void BindLuaFaceBase(engine::lua::State& state);
void BindFaceLevel(engine::lua::State& state);
void BindLevelType(engine::lua::State& state);
void BindFacePopup(engine::lua::State& state);
void BindPopupType(engine::lua::State& state);
void BindGameObjectPoolManagerAccessor(engine::lua::State& state);
void BindGameObjectPool(engine::lua::State& state);

}  // namespace bindings
