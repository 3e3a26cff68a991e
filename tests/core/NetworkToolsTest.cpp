/*
 * Checks how text is split into an address and a port, and that the machine's listed addresses
 * parse and leave out loopback.
 */
#include <gtest/gtest.h>

#include "core/tools/NetworkTools.h"
#include "platform/base/Errors.h"

namespace {

using QXGAME::QXBoard::NetworkTools;

TEST(NetworkTools, SplitsAtTheLastColon) {
    // In "0:0::1:65535" the last colon sets off the port 65535; the rest is an IPv6 address,
    // printed in its short form.
    for (const auto& [text, endPoint] : {std::pair{"127.0.0.1:8080", "127.0.0.1:8080"},
                                         {"0:0::1:65535", "[::1]:65535"},
                                         {"[FE80::1]:0", "[fe80::1]:0"}})
        EXPECT_EQ(NetworkTools::ToIPEndPoint(text).ToString(), endPoint);
    for (const char* text : {"localhost:80", "1.2.3.256:80", ":80", "1.2.3.4:", "1.2.3.4:8x", "[:1"})
        EXPECT_THROW(NetworkTools::ToIPEndPoint(text), engine::FormatError) << text;
    // A missing port counts as out of range, as does a number outside 0 to 65535.
    for (const char* text : {"1.2.3.4", "1.2.3.4:65536", "1.2.3.4:-1", "1.2.3.4:99999999999"})
        EXPECT_THROW(NetworkTools::ToIPEndPoint(text), engine::RangeError) << text;
}

TEST(NetworkTools, ListsAddressesOtherThanLoopback) {
    for (const std::string& address : NetworkTools::GetAddressIPs()) {
        EXPECT_EQ(NetworkTools::ToIPEndPoint(address, 0).Address, address);
        EXPECT_TRUE(address != "127.0.0.1" && address != "::1");
    }
}

}  // namespace
