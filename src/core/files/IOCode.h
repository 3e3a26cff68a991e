#pragma once

#include <cstdint>

namespace QXGAME::QXBoard {

/// How writing a file went.
enum class IOCode : std::int32_t {
    SUCCEED = 0,
    FAILED = 1,             ///< A bad argument or missing rights.
    MEMORY_NOT_ENOUGH = 2,  ///< Any input/output error; on a phone that is nearly always a full disk.
};

}  // namespace QXGAME::QXBoard
