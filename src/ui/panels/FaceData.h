#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

namespace QXGAME::QXBoard {

/// The layer that a panel opens in, bottom to top.
enum class LevelType : std::int32_t {
    Normal,  ///< Opening one closes every other panel.
    Single,  ///< Opening one closes the other panels of this layer.
    Panel,   ///< These stack.
    Loading,
};

/// The motion with which a panel opens.
enum class PopupType : std::int32_t {
    None,
    MinToMax,
    MaxToMin,
    LeftToRight,
    RightToLeft,
    TopToBottom,
    BottomToTop
};

/// Describes a panel. The manager's table and the panel's component share it.
class FaceData {
public:
    /// `args` holds the PopupType, the LevelType and the flags IsLose, IsDarkRect and IsSync. Too few values
    /// are a RangeError, and one of another type is a CastError.
    FaceData(std::string faceName, std::string className, std::string prefabPath,
             const std::vector<std::any>& args);
    virtual ~FaceData() = default;

    std::string FaceName;
    std::string ClassName;  ///< The registered component class to attach, with its namespaces.
    std::string PrefabPath;
    QXBoard::PopupType PopupType;
    QXBoard::LevelType LevelType;
    bool IsLose;      ///< Closing destroys the instance instead of keeping it hidden.
    bool IsDarkRect;  ///< Dims what lies beneath it, in the Single and Panel layers.
    bool IsSync;      ///< Has no effect.
    std::any Data;    ///< What the latest display request passed.
};

}  // namespace QXGAME::QXBoard
