#pragma once

namespace QXGAME::QXBoard {

void RegisterServicesComponents();

}  // namespace QXGAME::QXBoard
