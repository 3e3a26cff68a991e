#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Bytes.h"
#include "platform/base/NameMap.h"

namespace QXGAME::QXBoard {

/// The script store: every script file in memory, still enciphered, so that `require` touches no file. All
/// instances see the same files. Main thread only.
class LuaAssetManager {
public:
    static constexpr char LUA_ASSET_TOKEN[] = ".lua.txt";

    /// Lives as long as the process.
    static LuaAssetManager& GetInstance();

    void Init() {}

    // These stop at the first file that does not load, keeping those before it, and return whether there were
    // files and all of them loaded.

    bool LoadAllLuaToMemory();
    bool LoadLuaAssetBundle(const std::string& bundlePath);

    /// Takes the names from a folder below the working folder.
    bool LoadLuaFromResource(const std::string& resourcePath);

    /// Stores a file under its asset path, replacing an earlier one.
    void MakeLuaBytes(std::string_view luaName, engine::Bytes bytes);

    /// The file of a module, or null; good until the store changes. Both dots and slashes separate folders,
    /// and the path is found in any case, by the rule of engine::NameMap.
    const engine::Bytes* GetLuaBytes(std::string_view luaName) const;

    void ClearLuaBytes();

private:
    /// By asset path, as its bundle stores it.
    static engine::NameMap<engine::Bytes>& luaBytesDatas();

    bool LoadAssets(const std::vector<std::string>& names);
};

}  // namespace QXGAME::QXBoard
