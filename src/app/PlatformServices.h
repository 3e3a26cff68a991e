#pragma once

namespace QXGAME::QXBoard {

/// Chooses the game service and the Java runtime. This is the one place where a publisher puts in real ones.
void InstallPlatformServices();

}  // namespace QXGAME::QXBoard
