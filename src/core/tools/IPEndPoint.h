#pragma once

#include <cstdint>
#include <string>

namespace QXGAME::QXBoard {

struct IPEndPoint {
    std::string Address;  ///< In its usual text form, without brackets.
    std::uint16_t Port = 0;

    /// "127.0.0.1:80" or "[::1]:80".
    std::string ToString() const {
        const bool version6 = Address.find(':') != Address.npos;
        return (version6 ? "[" + Address + "]" : Address) + ":" + std::to_string(Port);
    }

    bool operator==(const IPEndPoint&) const = default;
};

}  // namespace QXGAME::QXBoard
