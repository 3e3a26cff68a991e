#pragma once

#include <string>

#include "platform/base/Bytes.h"

namespace QXGAME::QXBoard {

/// The bytes as valid UTF-8: each broken sequence becomes one replacement character (U+FFFD).
std::string DecodeUtf8(engine::ByteView bytes);

/// The content of a text file as UTF-8. A byte-order mark selects UTF-8, UTF-16 or UTF-32 and is dropped;
/// without one the bytes are taken as they are.
std::string DecodeTextFile(engine::ByteView bytes);

}  // namespace QXGAME::QXBoard
