#pragma once

#include <string>

namespace QXGAME::QXBoard {

/// Puts the modules together for one application package and loads its first scene. From then on, stepping
/// the frame loop runs the application. Throws an Error that names the file at fault.
void StartHost(const std::string& packagePath, const std::string& dataFolder);

}  // namespace QXGAME::QXBoard
