/*
 * Splits a WebSocket address into its parts with curl's URL parser, without opening a connection.
 * Parse hands over the whole text, reads each part back through Part and fills in defaults for
 * those that are absent.
 */
#include "platform/web/WebSocketAddress.h"

#include <memory>
#include <optional>

#include <curl/curl.h>

#include "platform/base/Errors.h"
#include "platform/base/ScopeExit.h"

namespace engine {
namespace {

std::optional<std::string> Part(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    // Without flags curl adds no default port, so an absent one stays distinguishable.
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK)
        return std::nullopt;
    const ScopeExit release([&] { curl_free(text); });
    return text;
}

}  // namespace

WebSocketAddress WebSocketAddress::Parse(const std::string& url) {
    // c_str() would silently end the address there.
    if (url.find('\0') != std::string::npos)
        throw FormatError("the address holds a NUL");

    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    // Lets curl accept schemes that it does not support itself, and encodes spaces, which would
    // break the request line.
    const unsigned flags = CURLU_NON_SUPPORT_SCHEME | CURLU_ALLOW_SPACE | CURLU_URLENCODE;
    if (const CURLUcode code = curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), flags))
        throw FormatError(std::string("the address is not valid: ") + curl_url_strerror(code));

    const std::optional<std::string> scheme = Part(parsed.get(), CURLUPART_SCHEME);
    const std::optional<std::string> host = Part(parsed.get(), CURLUPART_HOST);
    const std::optional<std::string> port = Part(parsed.get(), CURLUPART_PORT);
    const std::optional<std::string> query = Part(parsed.get(), CURLUPART_QUERY);
    if ((scheme != "ws" && scheme != "wss") || !host)
        throw FormatError("the address must begin with ws:// or wss:// and a host");

    WebSocketAddress address;
    address.secure = scheme == "wss";
    // Look-ups need an IPv6 address without its brackets, while `authority` keeps them.
    address.host = host->starts_with('[') ? host->substr(1, host->size() - 2) : *host;
    address.port = port.value_or(address.secure ? "443" : "80");
    address.authority = port ? *host + ':' + *port : *host;
    address.target = Part(parsed.get(), CURLUPART_PATH).value_or("/");
    if (query)
        address.target += '?' + *query;
    return address;
}

}  // namespace engine
