#pragma once

namespace QXGAME::QXBoard {

void RegisterCoreComponents();

}  // namespace QXGAME::QXBoard
