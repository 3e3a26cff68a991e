/*
 * Fills one process-wide map with script files and answers lookups by module name. The names come
 * either from a bundle's asset list or from a folder scan, and both ways end in LoadAssets, which
 * loads each asset and stores its bytes. GetLuaBytes turns a module name into the same kind of
 * path, so loading and lookup must agree on its form.
 */
#include "script/LuaAssetManager.h"

#include "core/files/FileTools.h"
#include "platform/assets/FileAssets.h"
#include "platform/base/NeverDestroyed.h"
#include "platform/base/Strings.h"
#include "resources/loading/ResourceManager.h"
#include "resources/store/AssetBundleManager.h"
#include "script/SluaConst.h"

namespace QXGAME::QXBoard {

using namespace engine;

LuaAssetManager& LuaAssetManager::GetInstance() {
    return NeverDestroyed<LuaAssetManager>();
}

NameMap<Bytes>& LuaAssetManager::luaBytesDatas() {
    // The local type gives this map its own NeverDestroyed object, apart from any other
    // NameMap<Bytes>.
    struct Files : NameMap<Bytes> {};
    return NeverDestroyed<Files>();
}

bool LuaAssetManager::LoadAllLuaToMemory() {
    return LoadLuaAssetBundle(SluaConst::LOAD_LUA_AB());
}

bool LuaAssetManager::LoadLuaAssetBundle(const std::string& bundlePath) {
    const auto names = AssetBundleManager::Instance()->FindAllAssetNames(bundlePath);
    return names && LoadAssets(*names);
}

bool LuaAssetManager::LoadLuaFromResource(const std::string& resourcePath) {
    auto names =
        FileTools::GetFiles(resourcePath, std::string("*") + LUA_ASSET_TOKEN, SearchOption::AllDirectories);
    if (!names)
        return false;
    for (std::string& name : *names) {
        // Slashes come first so that the project prefix can match, and lower case last because
        // that match is case-sensitive. With the project path "/Work/", "/Work/Lua\Main.lua.txt"
        // becomes "lua/main.lua.txt".
        name = ReplaceAll(name, "\\", "/");
        if (const std::string project = FileTools::GetProjectPath(); name.starts_with(project))
            name.erase(0, project.size());
        name = ToLower(name);
    }
    return LoadAssets(*names);
}

bool LuaAssetManager::LoadAssets(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const std::shared_ptr<TextAsset> asset = ResourceManager::Load<TextAsset>(name, true);
        if (!IsAlive(asset))
            return false;
        MakeLuaBytes(name, asset->Data());
    }
    return !names.empty();
}

void LuaAssetManager::MakeLuaBytes(std::string_view luaName, Bytes bytes) {
    luaBytesDatas()[std::string(luaName)] = std::move(bytes);
}

const Bytes* LuaAssetManager::GetLuaBytes(std::string_view luaName) const {
    const std::string path = ToLower(SluaConst::DEFAULT_LUA_PROJ) + "/src/" + std::string(luaName);
    // The suffix is added after the replacement, which would otherwise turn its dots into slashes:
    // "ui.Main" ends as "/src/ui/Main.lua.txt".
    const auto* found = luaBytesDatas().Find(ReplaceAll(path, ".", "/") + LUA_ASSET_TOKEN);
    return found ? &found->second : nullptr;
}

void LuaAssetManager::ClearLuaBytes() {
    luaBytesDatas().clear();
}

}  // namespace QXGAME::QXBoard
