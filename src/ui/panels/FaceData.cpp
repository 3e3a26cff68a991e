/*
 * Builds a panel's description from five loosely typed values, taken by position. ArgumentAt
 * checks each one, so a bad list throws and no FaceData comes into being. Values past the fifth
 * are ignored.
 */
#include "ui/panels/FaceData.h"

#include <fmt/core.h>

#include "platform/base/Errors.h"
#include "platform/base/TypeName.h"

namespace QXGAME::QXBoard {
namespace {

using namespace engine;

template <class T>
T ArgumentAt(const std::vector<std::any>& args, std::size_t index) {
    if (index >= args.size())
        throw RangeError(fmt::format("a panel description takes 5 values, not {}", args.size()));
    // The type must match exactly: an int 1 is neither a bool nor an enum here. The message counts
    // from 1, so a wrong IsLose, at index 2, is reported as value 3.
    const T* value = std::any_cast<T>(&args[index]);
    if (!value)
        throw CastError(
            fmt::format("value {} of a panel description must be a {}", index + 1, ShortTypeName(typeid(T))));
    return *value;
}

}  // namespace

FaceData::FaceData(std::string faceName, std::string className, std::string prefabPath,
                   const std::vector<std::any>& args)
    : FaceName(std::move(faceName)),
      ClassName(std::move(className)),
      PrefabPath(std::move(prefabPath)),
      PopupType(ArgumentAt<QXBoard::PopupType>(args, 0)),
      LevelType(ArgumentAt<QXBoard::LevelType>(args, 1)),
      IsLose(ArgumentAt<bool>(args, 2)),
      IsDarkRect(ArgumentAt<bool>(args, 3)),
      IsSync(ArgumentAt<bool>(args, 4)) {}

}  // namespace QXGAME::QXBoard
