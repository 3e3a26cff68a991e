#pragma once

#include <string>
#include <string_view>

#include "platform/web/HttpClient.h"

namespace engine {

/// Whether the address names a file on this device or inside an application package.
bool IsLocalAddress(std::string_view url);

/// Reads a local address and answers as a server would: 200, or 404 with the failure. Blocks; any thread.
HttpAnswer FetchLocal(const std::string& url);

}  // namespace engine
