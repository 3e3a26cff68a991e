/*
 * Owns the Lua state of the current launch and routes host calls into it. Launch builds the state
 * and runs "main"; the call methods then reach script functions by dotted name. The set of boards
 * already run lives beside the class and is tied to one launch, so a relaunch makes the boards run
 * again. Each frame drives the timers first and the hardware keys after them.
 */
#include "script/SluaEngine.h"

#include <optional>
#include <set>

#include "core/time/TimeTickTools.h"
#include "platform/base/Log.h"
#include "platform/base/NeverDestroyed.h"
#include "platform/scene/Application.h"
#include "platform/scene/Clock.h"
#include "platform/scene/Input.h"
#include "script/LuaAssetManager.h"
#include "script/LuaStateManager.h"

namespace QXGAME::QXBoard {
namespace {

using namespace engine;

constexpr std::pair<Key, const char*> kForwardedKeys[] = {
    {Key::Escape, "QXGameBoardSDK.NativeEscClick"},
    {Key::Home, "QXGameBoardSDK.NativeHomeClick"},
    {Key::Menu, "QXGameBoardSDK.NativeMenuClick"},
};

/// Absent from the start of a launch to its end.
std::optional<std::set<std::string>>& mRequiredBoards() {
    // NeverDestroyed is asked by type alone, so a local type keeps this object apart from any
    // other optional set of strings.
    struct Boards : std::optional<std::set<std::string>> {};
    return NeverDestroyed<Boards>();
}

}  // namespace

// The order matters: the old state goes before the new one is fetched, and the script bytes are in
// memory before "main" runs. The board set comes last, so a Require made from "main" gives 1.
void SluaEngine::Launch() {
    ClearScript();
    luaAssetManager_ = &LuaAssetManager::GetInstance();
    luaStateManager_ = LuaStateManager::GetInstance();
    luaAssetManager_->LoadAllLuaToMemory();
    TimeTickTools::Init();
    RunScript();
    mRequiredBoards().emplace();
}

void SluaEngine::ClearScript() {
    mRequiredBoards().reset();
    LuaStateManager::LoseInstance();
    if (luaAssetManager_)
        luaAssetManager_->ClearLuaBytes();
}

// The calls below work on a copy of the owner, since the script that they run may relaunch.

bool SluaEngine::RunScript(const std::string&) {
    // The copy keeps the state alive until RunFile returns, even if the script replaces
    // luaStateManager_.
    const auto owner = luaStateManager_;
    if (owner)
        owner->RunFile("main");
    return owner != nullptr;
}

int SluaEngine::CallFunction(const std::string& eventName, const std::string& content) {
    const auto owner = luaStateManager_;
    if (!owner)
        return 1;
    owner->RunFunction(eventName, content);
    return 0;
}

int SluaEngine::CallBoard(const std::string& eventName, const std::string& content) {
    const auto owner = luaStateManager_;
    if (!owner)
        return 1;
    owner->RunFunction("QXGameBoardSDK.onCallBoard", eventName, content);
    return 0;
}

int SluaEngine::Require(const std::string& boardName) {
    const auto owner = luaStateManager_;
    if (!mRequiredBoards() || !owner)
        return 1;
    if (mRequiredBoards()->contains(boardName)) {
        LogInfo(" GameBoard : " + boardName + " is Required");
        return 0;
    }
    LogInfo("Require GameBoard : " + boardName);
    owner->RunFile(boardName);
    // The board's script may have relaunched. The board then ran in the old state, so it must not
    // count as required in the new one.
    if (mRequiredBoards() && owner == luaStateManager_)
        mRequiredBoards()->insert(boardName);
    return 0;
}

// Board "Chess" with event "Open" reaches the scripts as "Chess.Open". The number returned is that
// of Require, and CallBoard's own is dropped.
int SluaEngine::TryCallBoard(const std::string& boardName, const std::string& eventName,
                             const std::string& content) {
    const int result = Require(boardName);
    if (result == 0)
        CallBoard(boardName + "." + eventName, content);
    return result;
}

void SluaEngine::Update() {
    TimeTickTools::Tick(Clock::DeltaTime());
    // The timers above tick on every platform, the keys are forwarded on Android alone.
    if (Application::GetSettings().platform != "Android")
        return;
    for (const auto& [key, function] : kForwardedKeys) {
        if (Input::WentDown(key))
            CallFunction(function, "");
    }
}

void SluaEngine::OnApplicationPause(bool paused) {
    CallFunction(paused ? "QXGameBoardSDK.ApplicationPause" : "QXGameBoardSDK.ApplicationResume", "");
}

}  // namespace QXGAME::QXBoard
