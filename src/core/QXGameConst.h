#pragma once

#include "ContentKey.h"

namespace QXGAME::QXBoard {

class QXGameConst {
public:
    /// The AES-256 key of the scripts and of the store's description files: the build setting QX_CONTENT_KEY.
    static constexpr const char* AESSECRET = QX_CONTENT_KEY;
};

}  // namespace QXGAME::QXBoard
