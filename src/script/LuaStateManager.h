#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Bytes.h"
#include "platform/base/Callback.h"
#include "platform/lua/State.h"
#include "platform/lua/Value.h"

namespace QXGAME::QXBoard {

class LuaAssetManager;

/// Owns the main Lua state for the length of one launch. An error in a script is logged and gives nil, and so
/// does every operation once the owner has been dropped. Main thread only.
class LuaStateManager : public std::enable_shared_from_this<LuaStateManager> {
public:
    using Binder = engine::Callback<void(engine::lua::State&)>;

    /// What registers the exposed classes with each new state. Start-up fills it in.
    static void SetBinder(Binder binder);

    /// The current owner, or null.
    static std::shared_ptr<LuaStateManager> Instance();

    /// The current owner, or else a new one with a fresh state.
    static std::shared_ptr<LuaStateManager> GetInstance();

    /// Drops the current owner. It may be called from inside a script, whose running functions go on to their
    /// end.
    static void LoseInstance();

    static void OnLuaCompleted() {}

    void Init();
    void Destroy();

    /// Null before Init and after Destroy.
    const std::shared_ptr<engine::lua::State>& MainState() const { return luaSvr; }

    /// Runs a module of the store, and gives its first result. A missing one is a warning.
    engine::lua::Value RunFile(const std::string& fileName);

    /// The same for an enciphered chunk. Throws when it cannot be deciphered.
    engine::lua::Value RunBuffer(engine::ByteView bytes, const std::string& fileName);

    /// Calls the global function of that dotted name, if there is one. Throws CastError for another value.
    template <class... Arguments>
    engine::lua::Value RunFunction(std::string_view funcName, const Arguments&... args) {
        return FindFunction(funcName).Call(args...);
    }

    /// The module loader: the plain chunk of a module, or nothing.
    std::optional<engine::Bytes> GetLuaBytes(std::string_view fn) const;

    template <class T>
    void Release(T& o) {
        if constexpr (requires { o.Dispose(); })
            o.Dispose();
    }

private:
    engine::lua::Value FindFunction(std::string_view funcName) const;

    std::shared_ptr<engine::lua::State> luaSvr;
    const LuaAssetManager* assetManager = nullptr;
};

}  // namespace QXGAME::QXBoard
