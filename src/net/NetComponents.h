#pragma once

namespace QXGAME::QXBoard {

void RegisterNetComponents();

}  // namespace QXGAME::QXBoard
