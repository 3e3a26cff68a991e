/*
 * Holds the paths of the script projects and derives the script bundle's name from one of them.
 */
#pragma once

#include <string>

#include "platform/base/Strings.h"

namespace QXGAME::QXBoard {

class SluaConst {
public:
    // LOAD_LUA_AB lowers this and appends "_ab", giving "assets/gameres/luaproj_ab".
    static constexpr char DEFAULT_LUA_PROJ[] = "Assets/GameRes/LuaProj";
    static constexpr char TEMPLATE_LUA_PROJ[] = "Assets/QXGameBoard/Model_Face_Slua/Template";

    /// The name of the script bundle.
    static std::string LOAD_LUA_AB() { return engine::ToLower(DEFAULT_LUA_PROJ) + "_ab"; }
};

}  // namespace QXGAME::QXBoard
