#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <utility>

namespace engine {

/// Queues a job for the threads that read and decode content. One that has not begun at exit is dropped.
void PostToBackground(std::function<void()> job);

/// PostToBackground with the job's result or error. Dropping the future does not wait for the job.
template <class Job>
auto RunInBackground(Job job) {
    const auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Job>()>>(std::move(job));
    auto future = task->get_future();
    PostToBackground([task] { (*task)(); });
    return future;
}

template <class T>
bool IsUnderWay(const std::future<T>& future) {
    return future.valid() && future.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

}  // namespace engine
