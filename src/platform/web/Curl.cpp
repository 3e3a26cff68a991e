/*
 * Wraps a libcurl easy handle: the constructor sets the options for one address, AddHeader extends
 * the request's header list, and ResponseCode and ErrorText read what libcurl recorded about the
 * transfer.
 */
#include "platform/web/Curl.h"

#include <new>

#include "platform/base/Errors.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 32;

}  // namespace

void InitializeCurl() {
    // Runs once, even with several threads. A failure is remembered and thrown again at each call.
    static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (result != CURLE_OK)
        throw IoError(std::string("cannot start the HTTP client: ") + curl_easy_strerror(result));
}

CurlTransfer::CurlTransfer(const std::string& url) {
    // c_str() would end at the NUL and libcurl would see a shorter address.
    if (url.find('\0') != url.npos)
        throw ArgumentError("an address cannot hold a NUL character");
    InitializeCurl();
    handle_.reset(curl_easy_init());
    if (!handle_)
        throw std::bad_alloc();
    curl_easy_setopt(Handle(), CURLOPT_URL, url.c_str());
    // libcurl keeps this pointer and writes to it during the transfer, so the buffer must outlive
    // its use.
    curl_easy_setopt(Handle(), CURLOPT_ERRORBUFFER, error_);
    curl_easy_setopt(Handle(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(Handle(), CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(Handle(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(Handle(), CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(Handle(), CURLOPT_NOSIGNAL, 1L);
    // Giving up a transfer must not wait for its name look-up.
    curl_easy_setopt(Handle(), CURLOPT_QUICK_EXIT, 1L);
}

void CurlTransfer::AddHeader(const std::string& line) {
    curl_slist* const first = curl_slist_append(headers_.get(), line.c_str());
    if (!first)
        throw std::bad_alloc();
    // Appending to a list returns the same head, so ownership is taken only for the first line.
    if (!headers_)
        headers_.reset(first);
    curl_easy_setopt(Handle(), CURLOPT_HTTPHEADER, first);
}

int CurlTransfer::ResponseCode() const {
    // Stays 0 when no response has arrived.
    long code = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &code);
    return static_cast<int>(code);
}

std::string CurlTransfer::ErrorText(CURLcode code) const {
    // The buffer holds the more specific message; when it is empty, the general text for the code
    // is used.
    return error_[0] != '\0' ? error_ : curl_easy_strerror(code);
}

}  // namespace engine
