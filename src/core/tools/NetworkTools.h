#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tools/IPEndPoint.h"

namespace QXGAME::QXBoard {

class NetworkTools {
public:
    NetworkTools() = delete;

    /// The addresses of the device's Ethernet interfaces; wireless, mobile and loopback ones are left out.
    static std::vector<std::string> GetAddressIPs();

    /// `host` is an address, never looked up as a name; version 6 may stand in brackets. Throws FormatError
    /// for the host and RangeError for the port.
    static IPEndPoint ToIPEndPoint(std::string_view host, int port);

    /// Splits "host:port" at its last colon. Text without one is a RangeError.
    static IPEndPoint ToIPEndPoint(std::string_view address);
};

}  // namespace QXGAME::QXBoard
