/*
 * Collects actions from many threads and runs them on one. Post links each action into an atomic
 * list, newest first; TakeArrivals detaches that list and appends it to the queue in posting
 * order, and Update runs the queue.
 */
#include "net/MainThreadSyncContext.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>

namespace QXGAME::QXBoard {
namespace {

constexpr std::chrono::milliseconds kTimeForLateArrivals{4};

}  // namespace

MainThreadSyncContext& MainThreadSyncContext::Instance() {
    // Never destroyed: other threads post until the very end.
    static MainThreadSyncContext* const instance = new MainThreadSyncContext();
    return *instance;
}

void MainThreadSyncContext::Post(std::function<void()> action) {
    if (std::this_thread::get_id() == mainThreadId)
        return action();

    auto* const arrival = new Arrival{std::move(action), latestArrival_.load()};
    // A failed exchange stores the current head in `earlier`, so the next try links correctly.
    // After success the main thread may delete the node at any moment.
    while (!latestArrival_.compare_exchange_weak(arrival->earlier, arrival)) {
    }
}

void MainThreadSyncContext::Update() {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + kTimeForLateArrivals;
    TakeArrivals();
    // The clock is read only once the queue is empty, so actions already taken all run even past
    // the deadline.
    while (!queue.empty() || (Clock::now() < deadline && TakeArrivals())) {
        const std::function<void()> action = std::move(queue.front());
        // Removed before it runs, so an action that throws is not run again.
        queue.pop_front();
        action();
    }
}

bool MainThreadSyncContext::TakeArrivals() {
    const std::size_t waiting = queue.size();
    for (std::unique_ptr<Arrival> arrival(latestArrival_.exchange(nullptr)); arrival;
         arrival.reset(arrival->earlier))
        queue.push_back(std::move(arrival->action));
    // With X waiting and A, B, C posted, the queue reads X, C, B, A; reversing from index 1 gives
    // X, A, B, C.
    std::reverse(queue.begin() + static_cast<std::ptrdiff_t>(waiting), queue.end());
    return queue.size() > waiting;
}

}  // namespace QXGAME::QXBoard
