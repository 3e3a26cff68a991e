/*
 * Connects a component's life cycle to the functions of a Lua table. Start runs the script, keeps
 * the table that its main returns and looks up the hooks in it; the engine callbacks then pass
 * through Run, which hands the table to the matching hook.
 */
#include "script/LuaMonoBehavior.h"

#include <tuple>

#include <fmt/core.h>

#include "platform/scene/Fields.h"
#include "script/LuaStateManager.h"

namespace QXGAME::QXBoard {

using namespace engine;

void LuaMonoBehavior::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields("LuaPath", LuaPath);
}

void LuaMonoBehavior::Start() {
    const auto failure = [this](const char* cause) {
        return StateError(fmt::format("the script '{}' of \"{}\" did not start: {}", LuaPath, Name(), cause));
    };
    // Instance, unlike GetInstance, creates nothing, so a component cannot launch the scripts by
    // itself.
    const auto owner = LuaStateManager::Instance();
    const auto state = owner ? owner->MainState() : nullptr;
    if (!state)
        throw failure("the scripts have not been launched");
    // Otherwise the global `main` would be the one that another file left behind.
    if (!state->RunModule(LuaPath))
        throw failure("its file is missing or failed");

    const lua::Value table = state->Global("main").Call();
    if (!table.IsTable())
        throw failure("main returned no table");
    // Set before the lookups below, since FindHook reads from it.
    self = table;

    // All or none.
    std::tie(ud, destroyd, enabled, disabled, custom) = std::tuple{
        FindHook("update"), FindHook("destroy"), FindHook("enable"), FindHook("disable"), FindHook("custom")};
}

LuaMonoBehavior::UpdateDelegate LuaMonoBehavior::FindHook(const char* name) const {
    const lua::Value field = self.Get(name);
    if (!field.IsNil() && !field.IsFunction())
        throw CastError(fmt::format("'{}' of the script '{}' is not a function", name, LuaPath));
    // A nil field becomes an empty callback, which Run passes over.
    return field.As<UpdateDelegate>().value_or(nullptr);
}

void LuaMonoBehavior::Run(const UpdateDelegate& hook) const {
    // Hooks are also empty until Start has filled them, so earlier events do nothing.
    if (hook)
        hook(self);
}

}  // namespace QXGAME::QXBoard
