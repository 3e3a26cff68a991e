#pragma once

#include <string>

#include "platform/base/Callback.h"

namespace engine {

/// Hands an address to the system's browser, or to whatever handles its scheme. An address that does not
/// begin with a scheme, or that holds a control character, is an ArgumentError. Main thread only.
void OpenUrl(const std::string& url);

/// Says who opens addresses. The window does; without one, OpenUrl only logs that nothing was opened.
void SetUrlOpener(Callback<void(const std::string&)> opener);

}  // namespace engine
