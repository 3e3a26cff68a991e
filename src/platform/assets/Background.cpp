#include "platform/assets/Background.h"

#include <condition_variable>
#include <mutex>

#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>

#include "platform/base/NeverDestroyed.h"

namespace engine {
namespace {

struct Backlog {
    void Add(int change) {
        const std::scoped_lock lock(mutex);
        if ((jobs += change) == 0)
            cleared.notify_all();
    }

    std::mutex mutex;
    std::condition_variable cleared;
    int jobs = 0;
};

}  // namespace

void PostToBackground(std::function<void()> job) {
    // Two, so that one large picture does not hold up everything else. The destructor joins them.
    static boost::asio::thread_pool pool(2);
    NeverDestroyed<Backlog>().Add(1);
    boost::asio::post(pool, [job = std::move(job)] {
        job();
        NeverDestroyed<Backlog>().Add(-1);
    });
}

void WaitForBackground(std::chrono::milliseconds limit) {
    auto& backlog = NeverDestroyed<Backlog>();
    std::unique_lock lock(backlog.mutex);
    backlog.cleared.wait_for(lock, limit, [&] { return backlog.jobs == 0; });
}

}  // namespace engine
