#pragma once

#include <deque>
#include <utility>

#include <boost/asio/any_completion_handler.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>

namespace engine {

/// Runs a chain of handlers, each posted by the one before, in few turns of an io_context. A plain post lets
/// the context poll its sockets first, and Beast posts once for every message that it already has in its
/// buffer: a system call that costs several times as much as the message. For the context's thread only.
class Trampoline {
public:
    /// An Asio executor that queues its work on the trampoline.
    struct Executor {
        template <class Function>
        void execute(Function function) const {
            trampoline->Add(std::move(function));
        }

        boost::asio::io_context& query(boost::asio::execution::context_t) const { return trampoline->io_; }
        static constexpr auto query(boost::asio::execution::blocking_t) {
            return boost::asio::execution::blocking.never;
        }
        Executor require(boost::asio::execution::blocking_t::never_t) const { return *this; }
        bool operator==(const Executor&) const = default;

        Trampoline* trampoline;
    };

    explicit Trampoline(boost::asio::io_context& io) : io_(io) {}

private:
    using Handler = boost::asio::any_completion_handler<void()>;

    /// Keeps one busy socket from starving the others, and the timers.
    static constexpr int kHandlersPerTurn = 256;

    void Add(Handler handler) {
        handlers_.push_back(std::move(handler));
        if (handlers_.size() == 1)
            AskForTurn();
    }

    void AskForTurn() {
        boost::asio::post(io_, [this] { RunTurn(); });
    }

    /// A handler stays at the front while it runs, so that what it adds asks for no turn of its own.
    void RunTurn() {
        for (int run = 0; run < kHandlersPerTurn && !handlers_.empty(); ++run) {
            handlers_.front()();
            handlers_.pop_front();
        }
        if (!handlers_.empty())
            AskForTurn();
    }

    boost::asio::io_context& io_;
    std::deque<Handler> handlers_;
};

}  // namespace engine
