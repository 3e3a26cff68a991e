#include "platform/assets/Background.h"

#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>

namespace engine {

void PostToBackground(std::function<void()> job) {
    // Two, so that one large picture does not hold up everything else. The destructor joins them.
    static boost::asio::thread_pool pool(2);
    boost::asio::post(pool, std::move(job));
}

}  // namespace engine
