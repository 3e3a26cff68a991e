#pragma once

#include <memory>
#include <string>

#include <curl/curl.h>

// The set-up that every HTTP transfer of the program shares. The header is heavy: keep it to source files.

namespace engine {

struct CurlDeleter {
    void operator()(CURL* transfer) const { curl_easy_cleanup(transfer); }
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

/// Initialises the library, once. Any thread.
void InitializeCurl();

/// One libcurl transfer that speaks http and https only, also after a redirect, follows redirects, verifies
/// certificates and raises no signal. Further options go straight to Handle(). For one thread at a time.
class CurlTransfer {
public:
    /// Throws ArgumentError for an address that holds a NUL.
    explicit CurlTransfer(const std::string& url);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* Handle() const { return handle_.get(); }

    /// Adds a line such as "Range: bytes=5-" to the request's head.
    void AddHeader(const std::string& line);

    /// The status of the last answer, or 0 when none has arrived.
    int ResponseCode() const;

    /// The fullest description of why the transfer ended with that code.
    std::string ErrorText(CURLcode code) const;

private:
    // The handle points to both of these, so it is destroyed first.
    char error_[CURL_ERROR_SIZE] = {};
    std::unique_ptr<curl_slist, CurlDeleter> headers_;
    std::unique_ptr<CURL, CurlDeleter> handle_;
};

}  // namespace engine
