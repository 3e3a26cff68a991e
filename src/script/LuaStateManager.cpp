/*
 * Creates, shares and closes the main Lua state, and runs scripts in it. GetInstance builds the
 * owner and has Init open the state, attach the module loader and apply the binder. Scripts stay
 * enciphered in the asset manager and are deciphered each time they are run or handed to the
 * loader. LoseInstance ends the launch, after which GetInstance starts a new one.
 */
#include "script/LuaStateManager.h"

#include "core/QXGameConst.h"
#include "core/crypto/AESEncryptTool.h"
#include "platform/base/Log.h"
#include "platform/base/NeverDestroyed.h"
#include "script/LuaAssetManager.h"
#include "script/SluaEngine.h"

namespace QXGAME::QXBoard {
namespace {

using namespace engine;

// The binder sits beside the instance, not in it, so it survives LoseInstance and serves the next
// state.
struct Statics {
    LuaStateManager::Binder binder;
    std::shared_ptr<LuaStateManager> instance;
};

Bytes Decipher(ByteView bytes) {
    return AESEncryptTool::Decrypt(bytes, QXGameConst::AESSECRET);
}

}  // namespace

void LuaStateManager::SetBinder(Binder binder) {
    NeverDestroyed<Statics>().binder = std::move(binder);
}

std::shared_ptr<LuaStateManager> LuaStateManager::Instance() {
    return NeverDestroyed<Statics>().instance;
}

std::shared_ptr<LuaStateManager> LuaStateManager::GetInstance() {
    auto& instance = NeverDestroyed<Statics>().instance;
    if (!instance) {
        // Stored before Init, so that code run by the binder finds this owner instead of making a
        // second one. Init also needs a shared owner for weak_from_this.
        instance = std::make_shared<LuaStateManager>();
        instance->Init();
    }
    return instance;
}

void LuaStateManager::LoseInstance() {
    // Instance already gives null while Destroy runs, and the local pointer keeps the owner alive
    // until it returns.
    if (const auto lost = std::exchange(NeverDestroyed<Statics>().instance, nullptr))
        lost->Destroy();
}

void LuaStateManager::Init() {
    assetManager = SluaEngine::Instance()->LuaAssetManager();
    // The owner holds the state, so a strong pointer in the loader could keep both alive in a
    // cycle.
    luaSvr = lua::State::Open([weakOwner = weak_from_this()](const std::string& module) {
        const auto owner = weakOwner.lock();
        return owner ? owner->GetLuaBytes(module) : std::nullopt;
    });
    if (const Binder& binder = NeverDestroyed<Statics>().binder)
        binder(*luaSvr);
    OnLuaCompleted();
}

void LuaStateManager::Destroy() {
    LogInfo("=================LuaStateManage destroy...");
    // A second call finds no state and closes nothing.
    if (const auto state = std::exchange(luaSvr, nullptr))
        state->Close();
}

lua::Value LuaStateManager::RunFile(const std::string& fileName) {
    const Bytes* bytes = assetManager ? assetManager->GetLuaBytes(fileName) : nullptr;
    // A missing file goes on as an empty view, so RunBuffer gives the warning.
    return RunBuffer(bytes ? *bytes : ByteView(), fileName);
}

lua::Value LuaStateManager::RunBuffer(ByteView bytes, const std::string& fileName) {
    if (bytes.empty()) {
        LogWarning("RunBuffer error : No lua file - " + fileName);
        return nullptr;
    }
    const Bytes chunk = Decipher(bytes);
    return luaSvr ? luaSvr->RunChunk(chunk, fileName).value_or(nullptr) : nullptr;
}

std::optional<Bytes> LuaStateManager::GetLuaBytes(std::string_view fn) const {
    const Bytes* bytes = assetManager ? assetManager->GetLuaBytes(fn) : nullptr;
    // Unlike RunFile, a missing module gives no warning here, just an empty result for the loader.
    return bytes ? std::optional(Decipher(*bytes)) : std::nullopt;
}

lua::Value LuaStateManager::FindFunction(std::string_view funcName) const {
    lua::Value value = luaSvr ? luaSvr->Global(funcName) : nullptr;
    // Nil passes through, whether the global is missing or the state is gone; other non-functions
    // throw.
    if (!value.IsNil() && !value.IsFunction())
        throw CastError(std::string(funcName) + " is not a function");
    return value;
}

}  // namespace QXGAME::QXBoard
