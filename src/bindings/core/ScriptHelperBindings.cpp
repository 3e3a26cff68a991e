#include "bindings/Bind.h"
#include "bindings/core/CoreBindings.h"
#include "core/tools/GameDataUtils.h"
#include "core/tools/InputHelper.h"
#include "core/tools/QXGameLog.h"

namespace bindings {
namespace {

using namespace QXGAME;

/// Takes any value as the message. A context that is no live object of the scene is ignored.
template <auto kLog>
void LogValue(std::optional<lua::Argument> message, lua::Value context) {
    kLog(message ? message->ToString() : "", context.As<QXGameLog::Context>().value_or(nullptr));
}

}  // namespace

void BindGameDataUtils(lua::State& state) {
    lua::Namespace(state, "GameDataUtils")
        .Static("GetFloat", &GameDataUtils::GetFloat)
        .Static("GetInt", &GameDataUtils::GetInt)
        .Static("GetString", &GameDataUtils::GetString)
        .Static("SaveFloat", &GameDataUtils::SaveFloat)
        .Static("SaveInt", &GameDataUtils::SaveInt)
        .Static("SaveString", &GameDataUtils::SaveString);
}

void BindInputHelper(lua::State& state) {
    lua::Namespace(state, "InputHelper")
        .Static("CheckEmailFormat", &InputHelper::CheckEmailFormat)
        .Static("CheckPasswordFormat", &InputHelper::CheckPasswordFormat)
        .Static("CheckPhoneFormat", &InputHelper::CheckPhoneFormat)
        .Static("Success", &InputHelper::Success);
}

void BindQXGameLog(lua::State& state) {
    lua::Namespace(state, "QXGameLog")
        .Static("Log", &LogValue<QXGameLog::Log>)
        .Static("LogError", &LogValue<QXGameLog::LogError>)
        .Static("LogWarning", &LogValue<QXGameLog::LogWarning>);
}

}  // namespace bindings
