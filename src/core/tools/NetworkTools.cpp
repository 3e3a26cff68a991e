/*
 * Lists the addresses of wired interfaces and turns text into checked endpoints. The system calls
 * fill linked lists that unique_ptr owners free, also when something throws. Both parsing paths
 * end in the overload that takes a host and a port, so the host and the port's range are checked
 * in one place. AddressText writes the addresses for both jobs, which gives them the same form.
 */
#include "core/tools/NetworkTools.h"

#include <charconv>
#include <limits>
#include <memory>

#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if_arp.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netpacket/packet.h>

#include "core/files/FileEntry.h"
#include "platform/base/Errors.h"
#include "platform/base/Strings.h"

namespace QXGAME::QXBoard {
namespace {

// The system may list an interface without an address, hence the null test.
bool IsIP(const sockaddr* address) {
    return address && (address->sa_family == AF_INET || address->sa_family == AF_INET6);
}

// Expects an IPv4 or IPv6 address, since the size is chosen between those two. NI_NUMERICHOST
// keeps it from asking a name server. If the call fails, the text stays empty.
std::string AddressText(const sockaddr& address) {
    const socklen_t size = address.sa_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
    char text[NI_MAXHOST] = "";
    getnameinfo(&address, size, text, sizeof text, nullptr, 0, NI_NUMERICHOST);
    return text;
}

/// Wireless interfaces claim the Ethernet link type too.
bool IsEthernet(const ifaddrs& entry) {
    return entry.ifa_addr && entry.ifa_addr->sa_family == AF_PACKET &&
           reinterpret_cast<const sockaddr_ll*>(entry.ifa_addr)->sll_hatype == ARPHRD_ETHER &&
           !FolderExists(fmt::format("/sys/class/net/{}/wireless", entry.ifa_name));
}

}  // namespace

std::vector<std::string> NetworkTools::GetAddressIPs() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        throw engine::IoError("cannot list the network interfaces");
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);

    std::vector<std::string> addresses;
    for (const ifaddrs* link = first; link; link = link->ifa_next) {
        if (!IsEthernet(*link))
            continue;
        // The link-layer entry that IsEthernet recognises and the IP addresses are separate
        // entries of the same list, so a second pass gathers the addresses by interface name.
        for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
            // A further address of eth0 may be labelled "eth0:1".
            if (IsIP(entry->ifa_addr) && engine::Split(entry->ifa_name, ':').front() == link->ifa_name)
                addresses.push_back(AddressText(*entry->ifa_addr));
        }
    }
    return addresses;
}

IPEndPoint NetworkTools::ToIPEndPoint(std::string_view host, int port) {
    const bool bracketed = host.starts_with('[') && host.ends_with(']');
    const std::string text(bracketed ? host.substr(1, host.size() - 2) : host);
    const addrinfo hints{.ai_flags = AI_NUMERICHOST, .ai_family = bracketed ? AF_INET6 : AF_UNSPEC};
    addrinfo* found = nullptr;
    // getaddrinfo stops at a zero byte, so text that holds one is refused first; otherwise
    // whatever follows the zero would be ignored.
    if (text.find('\0') != text.npos || getaddrinfo(text.c_str(), nullptr, &hints, &found) != 0)
        throw engine::FormatError(fmt::format("\"{}\" is not an IP address", host));
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owner(found, freeaddrinfo);

    if (port < 0 || port > std::numeric_limits<std::uint16_t>::max())
        throw engine::RangeError(fmt::format("the port {} is not between 0 and 65535", port));
    // Writing the parsed address back gives one spelling for equal addresses: "0:0:0:0:0:0:0:1"
    // becomes "::1".
    return {AddressText(*found->ai_addr), static_cast<std::uint16_t>(port)};
}

IPEndPoint NetworkTools::ToIPEndPoint(std::string_view address) {
    const std::size_t colon = address.rfind(':');
    if (colon == address.npos)
        throw engine::RangeError(fmt::format("\"{}\" has no \":\" and port", address));
    const std::string_view digits = engine::Trim(address.substr(colon + 1));
    int port = 0;
    // For "[::1]:80" the last colon is at 5, which leaves "80" here. Empty text and "80x" are
    // format errors, and a number too large for int is a range error. "70000" and "-5" fit an int
    // and are refused by the other overload.
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), port);
    if (error == std::errc::invalid_argument || end != digits.end())
        throw engine::FormatError(fmt::format("\"{}\" is not a port number", digits));
    if (error == std::errc::result_out_of_range)
        throw engine::RangeError(fmt::format("the port {} is not between 0 and 65535", digits));
    return ToIPEndPoint(address.substr(0, colon), port);
}

}  // namespace QXGAME::QXBoard
