#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace QXGAME::QXBoard {

/// Finds, on another thread, the first of some addresses that answers a HEAD request with 200 within five
/// seconds. For one use. Make it with make_shared: the probe keeps it alive.
class UrlVerifier : public std::enable_shared_from_this<UrlVerifier> {
public:
    explicit UrlVerifier(std::vector<std::string> urls) : urls(std::move(urls)) {}

    void Start();

    /// Ends it without an address, and without waiting for the request in flight.
    void Abort();

    bool IsDone() const { return isDone_; }

    /// Nothing until it is done, and when no address answered.
    std::optional<std::string> Url() const;

private:
    void VerifyURLGroup(std::stop_token stop);
    static bool Verify(const std::string& url, std::stop_token stop);

    const std::vector<std::string> urls;
    std::atomic<bool> isDone_ = false;

    mutable std::mutex mutex_;  // Guards the rest.
    std::optional<std::string> url_;
    std::stop_source thread{std::nostopstate};
};

}  // namespace QXGAME::QXBoard
