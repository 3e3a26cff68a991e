#pragma once

namespace QXGAME::QXBoard {

/// Makes this module's components known to templates and scripts.
void RegisterScriptComponents();

}  // namespace QXGAME::QXBoard
