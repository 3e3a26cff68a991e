#pragma once

#include <string>
#include <string_view>

#include "platform/base/Bytes.h"

namespace QXGAME::QXBoard {

/// The standard alphabet, padded with "=", on one line.
std::string ToBase64(engine::ByteView bytes);

/// White space is skipped wherever it stands. Throws FormatError.
engine::Bytes FromBase64(std::string_view text);

}  // namespace QXGAME::QXBoard
