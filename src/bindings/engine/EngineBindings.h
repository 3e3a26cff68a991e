#pragma once

#include "platform/lua/State.h"

// The platform layer's types, under `Engine` and `Tween`. Their properties begin with a small letter.

namespace bindings {

void BindGeometry(engine::lua::State& state);
void BindSceneObjects(engine::lua::State& state);
void BindRectTransform(engine::lua::State& state);
void BindFrameTasks(engine::lua::State& state);

/// Application, Time, Screen and Input.
void BindRuntime(engine::lua::State& state);

void BindTween(engine::lua::State& state);
void BindAssets(engine::lua::State& state);

/// Canvases and what is drawn on them.
void BindGraphics(engine::lua::State& state);

void BindText(engine::lua::State& state);

/// Pointer events, buttons, scroll views and layouts.
void BindInteraction(engine::lua::State& state);

void BindAudio(engine::lua::State& state);

}  // namespace bindings
