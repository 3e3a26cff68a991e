#include "app/AllComponents.h"

namespace QXGAME::QXBoard {

void RegisterAllComponents() {}

}  // namespace QXGAME::QXBoard
