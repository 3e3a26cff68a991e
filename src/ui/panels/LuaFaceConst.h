#pragma once

#include <array>
#include <string>
#include <string_view>

#include "script/SluaConst.h"

namespace QXGAME::QXBoard {

/// Where a content project keeps the scripts of its panels, and how they are named.
class LuaFaceConst {
public:
    enum class FaceLuaLevel { NormalRoot = 1, FixedRoot, PopupRoot, OtherRoot };

    static inline const std::string DEFAULT_FACE_PATH =
        std::string(SluaConst::DEFAULT_LUA_PROJ) + "/src/Faces/";
    static inline const std::string TEMPLATE_MVC_PATH =
        std::string(SluaConst::TEMPLATE_LUA_PROJ) + "/TemplateMVC";
    static constexpr std::array<std::string_view, 3> ExportType{"Ctrl", "Face", "Export"};
};

}  // namespace QXGAME::QXBoard
