#pragma once

#include <memory>
#include <string>

#include "core/MonoSingleton.h"

namespace QXGAME::QXBoard {

class LuaAssetManager;
class LuaStateManager;

/// The entry of the script host. It launches the scripts, ticks the timers, and is the host's way into the
/// global script table `QXGameBoardSDK`: hardware keys, pause and resume, native results and board events.
///
/// The operations that return a number give 0, or 1 when the scripts have not been launched. A function that
/// the scripts do not define is skipped, and an error in one is logged.
class SluaEngine final : public MonoSingleton<SluaEngine> {
public:
    /// Both are null until the first launch.
    class LuaAssetManager* LuaAssetManager() const {
        return luaAssetManager_;
    }
    const std::shared_ptr<class LuaStateManager>& LuaStateManager() const { return luaStateManager_; }

    /// Drops the Lua state and the timers of an earlier launch, reads the script bundle anew, and runs "main"
    /// in a fresh state before it returns. Panels, pools, sounds and sessions stay, with their callbacks
    /// expired.
    void Launch();

    void ClearScript();

    /// Runs "main". Returns whether there is a state to run it in.
    bool RunScript(const std::string& loadScriptDir = {});

    /// Calls the function of that dotted name with `content`.
    int CallFunction(const std::string& eventName, const std::string& content);

    /// Calls `QXGameBoardSDK.onCallBoard` with both.
    int CallBoard(const std::string& eventName, const std::string& content);

    /// Runs the board's module, once per launch. It gives 1 while a launch is under way, too.
    int Require(const std::string& boardName);

    /// Requires the board and calls it with "<boardName>.<eventName>".
    int TryCallBoard(const std::string& boardName, const std::string& eventName, const std::string& content);

private:
    void Update() override;
    void OnApplicationPause(bool paused) override;

    class LuaAssetManager* luaAssetManager_ = nullptr;
    std::shared_ptr<class LuaStateManager> luaStateManager_;
};

}  // namespace QXGAME::QXBoard
