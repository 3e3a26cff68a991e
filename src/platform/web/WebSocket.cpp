// The only source of the host that includes Beast, which is slow to compile.

#include "platform/web/WebSocket.h"

#include <array>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <thread>
#include <utility>
#include <vector>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "platform/base/Errors.h"
#include "platform/base/NeverDestroyed.h"
#include "platform/web/SyncContext.h"
#include "platform/web/Trampoline.h"
#include "platform/web/WebSocketAddress.h"
#include "platform/web/WebSocketInbox.h"

namespace engine {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using beast::error_code;
using Executor = asio::io_context::executor_type;
using Socket = asio::basic_stream_socket<tcp, Executor>;

/// How long a peer gets to answer our close, or to take the last messages of an aborted connection.
constexpr std::chrono::seconds kPartingTime{2};
constexpr std::size_t kCacheLine = 64;
constexpr char kAborted[] = "the operation was cancelled";

/// The threads behind all sockets. They start with the first socket and are joined at exit.
class Workers {
public:
    static Workers& Get() { return NeverDestroyed<Workers>(); }

    Workers() {
        // Exit handlers run last to first, and OpenSSL's must find the threads gone.
        OPENSSL_init_ssl(0, nullptr);
        std::atexit([] { Get().Join(); });
    }

    Executor SocketThread() { return io_.get_executor(); }

    /// For what the socket thread posts to itself.
    Trampoline::Executor Continuations() { return {&trampoline_}; }

    /// Name look-ups block and cannot be cancelled, so they have threads of their own.
    asio::thread_pool& LookUpThreads() { return lookUps_; }

    /// For the socket thread. Reads the system's authorities on first use.
    asio::ssl::context& Tls() {
        // Built without a lock, because the socket thread is the sole caller. The context then
        // serves each later TLS connection too.
        if (!tls_) {
            tls_.emplace(asio::ssl::context::tls_client);
            SSL_CTX_set_min_proto_version(tls_->native_handle(), TLS1_2_VERSION);
            tls_->set_verify_mode(asio::ssl::verify_peer);
            tls_->set_default_verify_paths();
        }
        return *tls_;
    }

private:
    void Join() {
        // The work guard keeps run() from returning by itself, so the loop has to be stopped.
        // Posting the stop lets handlers that were queued earlier run first. Stopping the pool
        // drops look-ups that have not begun, while its join still waits for one that is blocked.
        asio::post(io_, [this] { io_.stop(); });
        thread_.join();
        lookUps_.stop();
        lookUps_.join();
    }

    asio::io_context io_{1};
    asio::executor_work_guard<Executor> keepRunning_{io_.get_executor()};
    Trampoline trampoline_{io_};
    std::optional<asio::ssl::context> tls_;
    asio::thread_pool lookUps_{2};
    // Declared last, so that the loop, its work guard and the trampoline exist before the thread
    // starts to use them.
    std::thread thread_{[this] { io_.run(); }};
};

/// A TCP stream with or without TLS. Choosing at run time lets one instance of Beast's templates serve both.
struct Transport {
    using executor_type = Trampoline::Executor;

    explicit Transport(Executor executor) : socket(executor) {}

    executor_type get_executor() { return continuations; }
    Socket& next_layer() { return socket; }

    /// Reads ahead, since Beast asks for only a packet's worth at a time: in a burst, two system calls each.
    template <class Buffers, class Handler>
    void async_read_some(const Buffers& buffers, Handler handler) {
        // Takes what arrived into `unread`, then hands out as much as the caller's buffers hold.
        // If 10,000 bytes arrive for a buffer of 1,536, the caller gets 1,536 and 8,464 stay for
        // the next calls, which then need no system call.
        auto serve = [this, buffers, handler = std::move(handler)](error_code error,
                                                                   std::size_t arrived) mutable {
            if (arrived > 0)
                unread = asio::buffer(readAhead, arrived);
            const std::size_t count = asio::buffer_copy(buffers, unread);
            unread += count;
            handler(error, count);
        };
        // Leftovers are served by a post, since asio does not let a handler run inside the call
        // that starts its operation. The arrived count of 0 tells `serve` to leave `unread` as it
        // is.
        if (unread.size() > 0)
            asio::post(continuations, beast::bind_front_handler(std::move(serve), error_code(), 0));
        else if (tls)
            tls->async_read_some(asio::buffer(readAhead), std::move(serve));
        else
            socket.async_read_some(asio::buffer(readAhead), std::move(serve));
    }

    template <class Buffers, class Handler>
    void async_write_some(const Buffers& buffers, Handler&& handler) {
        if (tls)
            tls->async_write_some(buffers, std::forward<Handler>(handler));
        else
            socket.async_write_some(buffers, std::forward<Handler>(handler));
    }

    void Close() {
        error_code ignored;
        socket.close(ignored);
    }

    const executor_type continuations = Workers::Get().Continuations();
    Socket socket;
    // Refers to `socket`, so it must be declared after it and destroyed before it.
    std::optional<asio::ssl::stream<Socket&>> tls;
    std::array<std::uint8_t, 64 << 10> readAhead;
    // The part of `readAhead` that has not been handed out. Only when it is empty may a new read
    // overwrite the array.
    asio::const_buffer unread;
};

/// Beast's hook for the end of the closing handshake. It does not wait for the peer to hang up.
template <class Handler>
void async_teardown(beast::role_type, Transport& transport, Handler&& handler) {
    transport.Close();
    asio::post(transport.get_executor(),
               beast::bind_front_handler(std::forward<Handler>(handler), error_code()));
}

}  // namespace

/// Lives for as long as its WebSocket or an operation needs it. Its two halves meet only in the inbox and
/// through posts.
class WebSocket::Connection : public std::enable_shared_from_this<Connection> {
public:
    // The owner's thread.

    void SetRequestHeader(std::string name, std::string value) {
        // Needs no lock: the headers are written before Connect, whose post to the socket thread
        // orders these writes before the reads in Upgrade.
        headers_.emplace_back(std::move(name), std::move(value));
    }

    void Connect(std::string url, ConnectReport report) {
        connectReport_ = std::move(report);
        OnSocketThread(&Connection::LookUp, std::move(url));
    }

    void Receive(std::shared_ptr<Listener> listener) {
        listener_ = std::move(listener);
        OnSocketThread(&Connection::Read);
        // Something may have entered the inbox before there was a listener, such as the end after
        // a failed Send. Its notice found no listener and was spent, so another one is needed
        // here.
        OnSocketThread(&Connection::CallForDelivery);
    }

    void Send(Bytes message) { OnSocketThread(&Connection::Enqueue, std::move(message)); }

    void Abort() {
        // The flag is set at once on the owner's thread, so reports that are already queued see it
        // before the socket thread has run Drop. A second call, such as the destructor's, posts
        // nothing.
        if (!std::exchange(isAborted_, true))
            OnSocketThread(&Connection::Drop);
    }

private:
    template <class... Arguments>
    void OnSocketThread(void (Connection::*step)(Arguments...), Arguments... arguments) {
        // The handler's shared pointer keeps the connection alive until the step has run. Posts
        // from one thread run in order, so Drop comes after every earlier Send. `Arguments` is
        // deduced from the step and from the values, so both must have exactly the same types.
        asio::post(executor_, beast::bind_front_handler(step, shared_from_this(), std::move(arguments)...));
    }

    void ReportConnect(const std::optional<std::string>& failure) {
        // An abort overrides even a success that was still on its way here. The report is taken
        // out of its field before it is called, which also frees whatever it captured.
        std::exchange(connectReport_, nullptr)(isAborted_ ? kAborted : failure);
    }

    void Deliver() {
        // Either Receive has not been called yet or the end has been told. The inbox is left
        // untouched, so an early batch waits for Receive.
        if (!listener_)
            return;
        // A listener that drains the context must not hear later messages ahead of this batch's.
        if (isDelivering_) {
            // This call's notice is used up, and the inbox gives no other while something waits in
            // it. The flag makes the outer call ask for a new one.
            isDeliveryOwed_ = true;
            return;
        }

        WebSocketInbox::Batch batch = inbox_.Take();
        // OnRead stopped reading when it filled this batch, and nothing else starts it again.
        if (batch.isFull)
            OnSocketThread(&Connection::Read);

        isDelivering_ = true;
        ByteView rest = batch.data;
        // Cuts the joined bytes apart again. Sizes 3, 0 and 5 over 8 bytes give the first three,
        // an empty message and the last five.
        for (const std::size_t size : batch.sizes) {
            // Checked before each message, since the listener may abort from inside OnMessage.
            if (isAborted_)
                break;
            listener_->OnMessage(rest.first(size));
            rest = rest.subspan(size);
        }
        isDelivering_ = false;

        // The end is told now, without waiting for Drop. That clears `listener_`, so the end that
        // Drop puts into the inbox later finds nobody to hear it twice.
        if (isAborted_)
            batch.end = {Ending::ReceiveFailed, kAborted};
        if (batch.end)
            std::exchange(listener_, nullptr)->OnEnd(batch.end->ending, batch.end->cause);
        else if (std::exchange(isDeliveryOwed_, false))
            OnSocketThread(&Connection::CallForDelivery);
    }

    // The socket thread.

    template <class... Arguments>
    auto Then(void (Connection::*step)(Arguments...)) {
        return beast::bind_front_handler(step, shared_from_this());
    }

    void LookUp(std::string url) {
        isConnecting_ = true;
        try {
            address_ = WebSocketAddress::Parse(url);
        } catch (const FormatError& error) {
            return FinishConnect(error.what());
        }
        // The pool's thread reads `address_` without a lock. That holds because Connect is called
        // once and the socket thread does not write the address again.
        asio::post(Workers::Get().LookUpThreads(), [self = shared_from_this()] {
            error_code error;
            const auto found =
                tcp::resolver(self->executor_).resolve(self->address_.host, self->address_.port, {}, error);
            self->OnSocketThread(&Connection::OnLookedUp, error, found);
        });
    }

    void OnLookedUp(error_code error, tcp::resolver::results_type found) {
        if (MayGoOnConnecting(error))
            asio::async_connect(stream_.next_layer().socket, found, Then(&Connection::OnReached));
    }

    void OnReached(error_code error, tcp::endpoint) {
        if (!MayGoOnConnecting(error))
            return;
        Transport& transport = stream_.next_layer();
        // Small messages leave at once instead of waiting to be joined with others. A failure to
        // set this is ignored, as `error` is not read again.
        transport.socket.set_option(tcp::no_delay(true), error);
        if (!address_.secure)
            return Upgrade({});

        SSL* const ssl = transport.tls.emplace(transport.socket, Workers::Get().Tls()).native_handle();
        const char* const host = address_.host.c_str();
        // Succeeds only if the host is an IP address, which the certificate must then name.
        // Otherwise the name is set for the check and also sent to the server, which TLS allows
        // for names only. All this must come before the handshake, where the check happens;
        // verify_peer alone would accept a valid certificate of any other host.
        const bool isIpAddress = X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), host);
        if (!isIpAddress && !(SSL_set1_host(ssl, host) && SSL_set_tlsext_host_name(ssl, host)))
            return FinishConnect("the host name is not valid");
        transport.tls->async_handshake(asio::ssl::stream_base::client, Then(&Connection::Upgrade));
    }

    void Upgrade(error_code error) {
        if (!MayGoOnConnecting(error))
            return;
        stream_.binary(true);
        stream_.auto_fragment(false);
        // 0 lifts Beast's own limit, so that OnRead meets the long message and refuses it with its
        // own close reason. Without automatic fragments, each message leaves as one frame.
        stream_.read_message_max(0);
        stream_.set_option(websocket::stream_base::decorator([this](websocket::request_type& request) {
            // `set` replaces, so of two headers with the same name the later one wins. The stream
            // is a member, so the plain `this` stays valid, where a shared pointer would keep the
            // connection alive for good.
            for (const auto& [name, value] : headers_)
                request.set(name, value);
        }));
        // Heard here rather than when the read ends, which waits until the peer has taken Beast's answer.
        stream_.control_callback([this](websocket::frame_type frame, beast::string_view) {
            if (frame == websocket::frame_type::close)
                End(Ending::ClosedByPeer);
        });
        stream_.async_handshake(address_.authority, address_.target, Then(&Connection::OnUpgraded));
    }

    void OnUpgraded(error_code error) {
        if (MayGoOnConnecting(error))
            FinishConnect(std::nullopt);
    }

    bool MayGoOnConnecting(error_code error) {
        if (error)
            FinishConnect("cannot connect to " + address_.authority + ": " + error.message());
        // Also false without an error, when Drop has finished the connect meanwhile. A late step
        // then stops here and reports nothing.
        return isConnecting_;
    }

    void FinishConnect(std::optional<std::string> failure) {
        if (std::exchange(isConnecting_, false))
            context_.Post([self = shared_from_this(), failure] { self->ReportConnect(failure); });
    }

    void Read() {
        // A message may take several reads, each of which continues behind the bytes already held.
        if (!hasEnded_)
            stream_.async_read_some(asio::buffer(message_) + received_, Then(&Connection::OnRead));
    }

    void OnRead(error_code error, std::size_t count) {
        if (error)
            End(Ending::ReceiveFailed, error.message());
        if (hasEnded_)
            return;

        received_ += count;
        // Checked on each part, so a long message is refused before its end: 65,535 bytes pass and
        // 65,536 do not.
        if (received_ > kMaxMessageSize)
            return RefuseMessage();
        if (stream_.is_message_done()) {
            const auto receipt = inbox_.Add(ByteView(message_.data(), std::exchange(received_, 0)));
            // Later messages travel with the notice that is already on its way, so a burst posts
            // once.
            if (receipt.isFirst)
                CallForDelivery();
            if (receipt.isFull)
                return;
        }
        Read();
    }

    void RefuseMessage() {
        isRefusing_ = true;
        const std::string description = "message size is : " + std::to_string(received_);
        stream_.async_close({websocket::close_code::too_big, description}, Then(&Connection::OnRefused));
        deadline_.expires_after(kPartingTime);
        // Covers a peer that never answers the close. The error is ignored because Drop calls End
        // before it moves or cancels this timer, which leaves the End here without effect.
        deadline_.async_wait([self = shared_from_this()](error_code) { self->End(Ending::MessageTooBig); });
    }

    void OnRefused(error_code error) {
        if (error)
            End(Ending::ReceiveFailed, error.message());
        else
            End(Ending::MessageTooBig);
    }

    void Enqueue(Bytes message) {
        if (hasEnded_ || isRefusing_)
            return;
        outbox_.push_back(std::move(message));
        // Beast allows one write at a time. A size of 1 means that none is running; otherwise
        // OnWritten starts the next. Appending to a deque does not move its first element, so the
        // buffer being written stays valid.
        if (outbox_.size() == 1)
            Write();
    }

    void Write() { stream_.async_write(asio::buffer(outbox_.front()), Then(&Connection::OnWritten)); }

    void OnWritten(error_code error, std::size_t) {
        outbox_.pop_front();
        // After an error nothing more can leave, and after our close frame nothing more may. A
        // write error during a refusal is not reported, so that the ending stays MessageTooBig.
        if (error || isRefusing_)
            outbox_.clear();
        if (error && !isRefusing_)
            End(Ending::SendFailed, error.message());

        if (!outbox_.empty())
            Write();
        else if (isDropping_)
            HangUp();
    }

    void Drop() {
        FinishConnect(kAborted);
        End(Ending::ReceiveFailed, kAborted);
        // With nothing left to send it hangs up at once. Otherwise OnWritten hangs up after the
        // last message, or the timer does if that takes too long.
        if (outbox_.empty())
            return HangUp();
        isDropping_ = true;
        deadline_.expires_after(kPartingTime);
        deadline_.async_wait([self = shared_from_this()](error_code) { self->HangUp(); });
    }

    void HangUp() {
        // Pending operations now fail, and their handlers let go of the connection, which can then
        // be destroyed. Cancelling the timer runs its handler once more, which finds everything
        // closed already.
        stream_.next_layer().Close();
        deadline_.cancel();
    }

    void End(Ending ending, std::string cause = {}) {
        // The first ending wins. OnRead adds no message once the flag is set, so the end is the
        // last thing to enter the inbox.
        if (!std::exchange(hasEnded_, true) && inbox_.Add({ending, std::move(cause)}).isFirst)
            CallForDelivery();
    }

    void CallForDelivery() {
        context_.Post([self = shared_from_this()] { self->Deliver(); });
    }

    // Both threads.
    SyncContext& context_ = SyncContext::Current();
    const Executor executor_ = Workers::Get().SocketThread();
    std::vector<std::pair<std::string, std::string>> headers_;
    WebSocketInbox inbox_;

    // The owner's thread. It reads these for every message, so they share no cache line with the others.
    alignas(kCacheLine) ConnectReport connectReport_;
    std::shared_ptr<Listener> listener_;
    bool isAborted_ = false;
    bool isDelivering_ = false;
    bool isDeliveryOwed_ = false;

    // The socket thread.
    alignas(kCacheLine) WebSocketAddress address_;
    // `false` leaves out Beast's support for compressed messages.
    websocket::stream<Transport, false> stream_{executor_};
    asio::steady_timer deadline_{executor_};
    std::deque<Bytes> outbox_;  ///< The first is being written.
    // A read begins with at most 65,535 bytes held, so at least 65,537 of the 131,072 are free and
    // an excess always has room to show itself.
    std::array<std::uint8_t, 2 * (kMaxMessageSize + 1)> message_;
    std::size_t received_ = 0;
    bool isConnecting_ = false;
    bool isRefusing_ = false;
    bool isDropping_ = false;
    bool hasEnded_ = false;
};

WebSocket::WebSocket() : connection_(std::make_shared<Connection>()) {}

WebSocket::~WebSocket() {
    // The connection may outlive this object until its last operations have ended.
    Abort();
}

void WebSocket::SetRequestHeader(std::string name, std::string value) {
    connection_->SetRequestHeader(std::move(name), std::move(value));
}

void WebSocket::Connect(std::string url, ConnectReport report) {
    connection_->Connect(std::move(url), std::move(report));
}

void WebSocket::Receive(std::shared_ptr<Listener> listener) {
    connection_->Receive(std::move(listener));
}

void WebSocket::Send(Bytes message) {
    connection_->Send(std::move(message));
}

void WebSocket::Abort() {
    connection_->Abort();
}

}  // namespace engine
