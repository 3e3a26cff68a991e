#pragma once

namespace QXGAME::QXBoard {

/// Makes the components of the user interface known to templates and scripts by name.
void RegisterUiComponents();

}  // namespace QXGAME::QXBoard
