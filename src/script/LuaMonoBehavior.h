#pragma once

#include <string>

#include "platform/base/Callback.h"
#include "platform/lua/Value.h"
#include "platform/scene/Component.h"

namespace QXGAME::QXBoard {

/// A component whose behaviour is a script. When it starts, it runs the module `LuaPath`, calls the global
/// function `main` that the module defines, and from then on calls the functions "update", "enable",
/// "disable" and "destroy" of the table that `main` returned, each with that table. After a relaunch it does
/// nothing.
class LuaMonoBehavior final : public engine::Component {
public:
    using UpdateDelegate = engine::Callback<void(const engine::lua::Value&)>;

    std::string LuaPath;

    /// Calls the table's "custom".
    void CustomEvent() { Run(custom); }

    void DeclareFields(engine::Fields& fields) override;

private:
    void Start() override;
    void Update() override { Run(ud); }
    void OnEnable() override { Run(enabled); }
    void OnDisable() override { Run(disabled); }
    void OnDestroy() override { Run(destroyd); }

    /// Empty when the table has no such field. Throws CastError for one that is no function.
    UpdateDelegate FindHook(const char* name) const;

    void Run(const UpdateDelegate& hook) const;

    engine::lua::Value self;
    UpdateDelegate ud;
    UpdateDelegate enabled;
    UpdateDelegate disabled;
    UpdateDelegate destroyd;
    UpdateDelegate custom;
};

}  // namespace QXGAME::QXBoard
