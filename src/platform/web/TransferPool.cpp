/*
 * Runs blocking jobs on threads that are started when too few are idle, and then reused. Add
 * queues a job and Work takes it, with the queue and the idle count under one mutex. At exit Join
 * stops the jobs through their tokens and waits for the threads.
 */
#include "platform/web/TransferPool.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/NeverDestroyed.h"
#include "platform/base/ScopeExit.h"
#include "platform/web/Curl.h"

namespace engine {
namespace {

struct Job {
    std::function<void(std::stop_token)> work;
    std::stop_source stop;
};

class Pool {
public:
    // Queued jobs already have a claim on idle threads, so with two idle and two queued a third
    // thread is started.
    void Add(Job job) {
        const std::lock_guard lock(mutex_);
        // During exit only a job can add one, and its own thread takes that next.
        if (idle_ <= queue_.size() && !exit_.stop_requested())
            threads_.emplace_back(&Pool::Work, this);
        queue_.push_back(std::move(job));
        changed_.notify_one();
    }

    void Join() {
        exit_.request_stop();
        std::unique_lock lock(mutex_);
        // Joining with the mutex held would deadlock, since a thread locks it once more before it
        // returns.
        std::vector<std::thread> threads = std::move(threads_);
        lock.unlock();
        for (std::thread& thread : threads)
            thread.join();
    }

private:
    void Work() {
        for (;;) {
            std::unique_lock lock(mutex_);
            ++idle_;
            // At exit this is false only for an empty queue, so jobs still queued are run.
            if (!changed_.wait(lock, exit_.get_token(), [this] { return !queue_.empty(); }))
                return;
            --idle_;
            Job job = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();

            // If exit has already begun, the callback fires right here, and the job starts with
            // its token stopped.
            const std::stop_callback atExit(exit_.get_token(), [&] { job.stop.request_stop(); });
            RunLoggingErrors([&] { job.work(job.stop.get_token()); });
        }
    }

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Job> queue_;
    std::size_t idle_ = 0;
    std::vector<std::thread> threads_;
    std::stop_source exit_;
};

}  // namespace

std::stop_source RunOnTransferPool(std::function<void(std::stop_token)> job) {
    // In this order, so that at exit the libraries outlast the threads.
    InitializeCurl();
    static const ScopeExit join([] { NeverDestroyed<Pool>().Join(); });

    std::stop_source stop;
    NeverDestroyed<Pool>().Add({std::move(job), stop});
    return stop;
}

}  // namespace engine
