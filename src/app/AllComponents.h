#pragma once

namespace QXGAME::QXBoard {

/// Makes every component class of the platform layer and of the host known to templates and scripts.
void RegisterAllComponents();

}  // namespace QXGAME::QXBoard
