#pragma once

#include <optional>
#include <string>

#include "core/files/IOCode.h"
#include "platform/scene/FrameTask.h"

namespace QXGAME::QXBoard {

/// The copy of one file out of the application package.
class StreamingAssetsCopy {
public:
    bool IsDone = false;
    IOCode ResultCode = IOCode::SUCCEED;
    std::optional<std::string> Error;  ///< Why the fetch failed. A failed write has no text.

    /// Fetches the address `src` and puts it at the path `dest`, whole or not at all. An empty file counts as
    /// a failed fetch. This object must outlive the task.
    engine::FrameTask Copy(std::string src, std::string dest);

    void SetResult(bool isDone, IOCode result, std::optional<std::string> error);
};

}  // namespace QXGAME::QXBoard
