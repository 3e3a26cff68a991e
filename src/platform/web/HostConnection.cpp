/*
 * Counts the turns that are held at hosts in one process-wide multiset, guarded by one mutex. A
 * constructor waits while its host has as many entries as the limit allows, then adds one. The
 * destructor takes that entry out and wakes the waiters.
 */
#include "platform/web/HostConnection.h"

#include <algorithm>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <set>

#include "platform/base/NeverDestroyed.h"
#include "platform/base/Strings.h"

namespace engine {
namespace {

struct Turns {
    std::mutex mutex;
    std::condition_variable_any changed;
    std::multiset<std::string> taken;
    std::size_t limit = std::numeric_limits<std::size_t>::max();
};

/// "host:port" of "scheme://host:port/path".
std::string HostOf(const std::string& url) {
    const auto parts = Split(url, '/');
    return parts.size() > 2 ? ToLowerAscii(parts[2]) : url;
}

}  // namespace

void HostConnection::SetLimitPerHost(int limit) {
    Turns& turns = NeverDestroyed<Turns>();
    const std::lock_guard lock(turns.mutex);
    turns.limit = std::max(limit, 1);
    turns.changed.notify_all();
}

HostConnection::HostConnection(const std::string& url, std::stop_token stop) : host_(HostOf(url)) {
    Turns& turns = NeverDestroyed<Turns>();
    std::unique_lock lock(turns.mutex);
    // A stop request ends the wait even at a full host, and the turn is still entered, so the
    // destructor finds an entry to erase.
    turns.changed.wait(lock, stop, [&] { return turns.taken.count(host_) < turns.limit; });
    turns.taken.insert(host_);
}

HostConnection::~HostConnection() {
    Turns& turns = NeverDestroyed<Turns>();
    const std::lock_guard lock(turns.mutex);
    // Erasing by iterator gives back one turn. Erasing by value would give back every turn at this
    // host.
    turns.taken.erase(turns.taken.find(host_));
    // Waiters for different hosts share this condition, so waking a single one could pick a thread
    // whose host is still full.
    turns.changed.notify_all();
}

}  // namespace engine
