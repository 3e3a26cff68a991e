/*
 * Carries HTTP transfers on one thread that drives a libcurl multi handle. StartHttp builds a Job
 * on the caller's thread and queues it under a mutex. The client's thread then moves it into its
 * map of running jobs, drives it, and calls Finish once libcurl reports its end. A job found
 * cancelled is removed without a call to `done`. The map needs no lock, because no other thread
 * touches it until the client's thread has been joined.
 */
#include "platform/web/HttpClient.h"

#include <algorithm>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/web/Curl.h"

namespace engine {
namespace {

// Further transfers queue, so that a burst of requests cannot use up the process's file descriptors.
constexpr long kMaxConnections = 128;
// Setting a cancel flag wakes nobody, so while transfers run the loop looks at the flags at least
// this often.
constexpr int kCancelCheckMilliseconds = 50;
constexpr int kIdleMilliseconds = 60'000;
// libcurl keeps milliseconds in an int, and refuses a time-out that does not fit.
constexpr int kMaxTimeoutSeconds = 2'000'000;

class Job {
public:
    Job(const HttpQuery& query, std::shared_ptr<const std::atomic<bool>> cancelled,
        std::function<void(HttpAnswer)> done)
        : transfer_(query.url), cancelled_(std::move(cancelled)), done_(std::move(done)) {
        curl_easy_setopt(Handle(), CURLOPT_WRITEFUNCTION, &Job::Receive);
        // libcurl keeps this pointer, so a job must not move in memory. The queue and the map
        // therefore hold it by unique_ptr.
        curl_easy_setopt(Handle(), CURLOPT_WRITEDATA, this);
        curl_easy_setopt(Handle(), CURLOPT_ACCEPT_ENCODING, "");
        // To libcurl 0 means no time limit, and a negative number of seconds is raised to 0 here.
        curl_easy_setopt(Handle(), CURLOPT_TIMEOUT,
                         long{std::clamp(query.timeoutSeconds, 0, kMaxTimeoutSeconds)});
        for (const auto& [name, value] : query.headers)
            transfer_.AddHeader(name + ": " + value);

        // A "POST" without a body uploads an empty one. A "PUT" with a body is set up as a POST,
        // and its name is then replaced by CURLOPT_CUSTOMREQUEST.
        const bool uploads = query.body || query.method == "POST";
        if (uploads)
            Upload(query.body ? ByteView(*query.body) : ByteView());
        // Naming the method that libcurl would choose anyway would keep a redirect from changing it.
        if (query.method == "HEAD")
            curl_easy_setopt(Handle(), CURLOPT_NOBODY, 1L);
        else if (query.method != (uploads ? "POST" : "GET"))
            curl_easy_setopt(Handle(), CURLOPT_CUSTOMREQUEST, query.method.c_str());
    }

    CURL* Handle() const { return transfer_.Handle(); }
    bool IsCancelled() const { return *cancelled_; }

    // Runs on the client's thread, so a slow `done` holds up the other transfers. A body that
    // broke off is not handed on, but the status is.
    void Finish(CURLcode code) {
        HttpAnswer answer{.status = transfer_.ResponseCode()};
        if (code == CURLE_OK)
            answer.body = std::move(body_);
        else
            answer.failure =
                code == CURLE_WRITE_ERROR ? "The answer is too large" : transfer_.ErrorText(code);
        done_(std::move(answer));
    }

private:
    void Upload(ByteView body) {
        // The size has to be set before the copy is made, since libcurl reads it to know how many
        // bytes to copy.
        curl_easy_setopt(Handle(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(Handle(), CURLOPT_COPYPOSTFIELDS, body.empty() ? "" : AsText(body).data());
        // Otherwise a large body waits a second for a go-ahead that many servers never give.
        transfer_.AddHeader("Expect:");
    }

    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* job) {
        Bytes& body = static_cast<Job*>(job)->body_;
        // The body never exceeds the limit, so the subtraction cannot wrap. With 268,435,000 of
        // the 268,435,456 bytes held, a piece of 456 is taken and one of 457 ends the transfer
        // with CURLE_WRITE_ERROR.
        if (size > kMaxHttpBodySize - body.size())
            return CURL_WRITEFUNC_ERROR;
        const ByteView received = AsBytes({data, size});
        body.insert(body.end(), received.begin(), received.end());
        return size;
    }

    CurlTransfer transfer_;
    std::shared_ptr<const std::atomic<bool>> cancelled_;
    std::function<void(HttpAnswer)> done_;
    Bytes body_;
};

class Client {
public:
    Client() : multi_(curl_multi_init()) {
        curl_multi_setopt(multi_, CURLMOPT_MAX_TOTAL_CONNECTIONS, kMaxConnections);
        // Started last, since Run uses the multi handle at once.
        thread_ = std::thread(&Client::Run, this);
    }

    ~Client() {
        stopping_ = true;
        // Cuts the poll short, which could otherwise last a minute. After the join the jobs that
        // are left are dropped without a call to `done`.
        curl_multi_wakeup(multi_);
        thread_.join();
        while (!running_.empty())
            Remove(running_.begin()->first);
        curl_multi_cleanup(multi_);
    }

    void Add(std::unique_ptr<Job> job) {
        const std::lock_guard lock(mutex_);
        arrivals_.push_back(std::move(job));
        // This may be called from any thread. A wake-up that comes before the poll makes the next
        // poll return at once, so an arrival just after StartArrivals does not wait.
        curl_multi_wakeup(multi_);
    }

private:
    void Run() {
        while (!stopping_) {
            StartArrivals();
            DropCancelled();
            int unused = 0;
            curl_multi_perform(multi_, &unused);
            while (const CURLMsg* message = curl_multi_info_read(multi_, &unused)) {
                // Removing the handle invalidates the message, so the code is copied first.
                const CURLcode code = message->data.result;
                Remove(message->easy_handle)->Finish(code);
            }
            curl_multi_poll(multi_, nullptr, 0,
                            running_.empty() ? kIdleMilliseconds : kCancelCheckMilliseconds, nullptr);
        }
    }

    void StartArrivals() {
        const std::lock_guard lock(mutex_);
        for (std::unique_ptr<Job>& job : std::exchange(arrivals_, {})) {
            CURL* const handle = job->Handle();
            curl_multi_add_handle(multi_, handle);
            running_[handle] = std::move(job);
        }
    }

    void DropCancelled() {
        for (auto next = running_.begin(); next != running_.end();) {
            // The iterator moves on before Remove takes the element out, which invalidates
            // iterators to that element alone.
            const auto& [handle, job] = *next++;
            if (job->IsCancelled())
                Remove(handle);
        }
    }

    // Takes the handle out of the multi handle before its owner can destroy it. The handle must be
    // in the map.
    std::unique_ptr<Job> Remove(CURL* handle) {
        curl_multi_remove_handle(multi_, handle);
        return std::move(running_.extract(handle).mapped());
    }

    CURLM* const multi_;
    std::unordered_map<CURL*, std::unique_ptr<Job>> running_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Job>> arrivals_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

}  // namespace

void StartHttp(const HttpQuery& query, std::shared_ptr<const std::atomic<bool>> cancelled,
               std::function<void(HttpAnswer)> done) {
    // The job comes first: it initialises the libraries, which must outlast the client's thread at exit.
    auto job = std::make_unique<Job>(query, std::move(cancelled), std::move(done));
    static Client client;
    client.Add(std::move(job));
}

}  // namespace engine
