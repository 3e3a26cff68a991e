/*
 * Declares the binders for asset bundles, resources, scenes, images and the QXGameCall helpers;
 * nothing is registered until they are called.
 */
#pragma once

#include "platform/lua/State.h"

namespace bindings {

void BindAssetBundleManagerAccessor(engine::lua::State& state);
void BindAssetBundleManager(engine::lua::State& state);
void BindResourceManager(engine::lua::State& state);
void BindSceneLoadManager(engine::lua::State& state);
void BindQXGameCall(engine::lua::State& state);
void BindLoadImageHelper(engine::lua::State& state);

}  // namespace bindings
