/*
 * Declares the binders for the SDK types, grouped into voice, account, update and core. Each
 * registers its own part only, so a caller picks the binders for the types its scripts use.
 */
#pragma once

#include "platform/lua/State.h"

// The SDK's own types, all in the script table `Sdk`.

namespace bindings {

void BindSdkVoiceEngine(engine::lua::State& state);
void BindSdkVoiceEvent(engine::lua::State& state);
void BindSdkVoiceCompletion(engine::lua::State& state);
void BindSdkSpeechLanguage(engine::lua::State& state);
void BindSdkVoiceError(engine::lua::State& state);

// Services and the types they work with are bound separately: BindSdkLoginModule registers the
// login calls, but the fields of a login result need BindSdkLoginResult too.
void BindSdkAccountResult(engine::lua::State& state);
void BindSdkLoginResult(engine::lua::State& state);
void BindSdkChannel(engine::lua::State& state);
void BindSdkAccountMethod(engine::lua::State& state);
void BindSdkAccountOperations(engine::lua::State& state);
void BindSdkAccountService(engine::lua::State& state);
void BindSdkLoginModule(engine::lua::State& state);
void BindSdkAccountTools(engine::lua::State& state);
void BindSdkPrivacySettings(engine::lua::State& state);
void BindSdkWebView(engine::lua::State& state);
void BindSdkWebViewOrientation(engine::lua::State& state);
void BindSdkWebViewResult(engine::lua::State& state);

// The update types are split: the factory and manager are here, their options, version details and
// enumerations in the last group.
void BindSdkUpdateFactory(engine::lua::State& state);
void BindSdkUpdateManager(engine::lua::State& state);

void BindSdkCore(engine::lua::State& state);
void BindSdkAppIdentity(engine::lua::State& state);
void BindSdkService(engine::lua::State& state);

void BindSdkUpdateOptions(engine::lua::State& state);
void BindSdkNewVersionInfo(engine::lua::State& state);
void BindSdkMessageBoxType(engine::lua::State& state);
void BindSdkUpdateType(engine::lua::State& state);
void BindSdkUpdateStage(engine::lua::State& state);

}  // namespace bindings
