#pragma once

#include "platform/sdk/Provider.h"

namespace engine::sdk {

/// The game service of a device that reaches no provider. It does what needs nobody else, such as a guest
/// login, and reports everything else as a failure. Its account results arrive in the frame's Events phase.
Provider MakeOfflineProvider();

}  // namespace engine::sdk
