/*
 * Runs a client WebSocket, plain or TLS, on an I/O context and reports to the main thread.
 * WebSocketConnection is the main-thread face; its calls are posted to a Session, which resolves,
 * connects, does the TLS handshake where needed, upgrades, and then reads and writes. Results
 * return through the main-thread queue and reach the handlers in Front, which the session holds
 * only weakly. Messages cross in batches both ways, each guarded by a mutex. Finish reports the
 * end of a session once, with the first reason given.
 */
#include "platform/websocket/WebSocketConnection.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <mutex>

#include "platform/engine/World.h"
#include "platform/websocket/IoService.h"

namespace Engine {

namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace net = boost::asio;
namespace ssl = net::ssl;
using tcp = net::ip::tcp;

namespace {
constexpr auto kConnectTimeout = std::chrono::seconds(10);
// Applied separately to the TLS and the WebSocket handshake, so a secure connection may take up to
// 10 + 10 + 10 seconds after its name is resolved.
constexpr auto kHandshakeTimeout = std::chrono::seconds(10);
// Until the protocol above says how often the peer speaks, a silent peer ends the connection after this.
constexpr auto kInitialIdleTimeout = std::chrono::seconds(30);
// Limits an incoming message to 16 MiB; a longer one fails the read and so ends the connection.
constexpr size_t kMaxMessage = 16u * 1024u * 1024u;
// Masked client frames are written in chunks of this size: one write for a typical large message.
constexpr size_t kWriteBuffer = 64u * 1024u;
}  // namespace

const char* const WebSocketConnection::kIdleTimeout = "idle timeout";

// Main-thread side: handlers and the state the game sees.
struct WebSocketConnection::Front {
    Handlers handlers;
    State state = State::Idle;
    bool silenced = false;  // Close or destruction: no more handlers
    // Stays false until the session has read the option back from the connected socket.
    bool noDelay = false;
};

namespace {
// Messages read on the I/O thread wait here for the main thread; one queue item drains all that
// arrived before it runs, so a burst costs one hand-off instead of one per message. The messages
// lie back to back in one buffer, and the main thread hands its emptied buffers back for the next
// batch: no allocation per message once the buffers have grown.
struct Batch {
    // Messages "ab" and "cde" are kept as "abcde" with sizes 2 and 3; the sizes must add up to the
    // length of `bytes`, as the reader cuts by them in order.
    std::string bytes;
    std::vector<std::pair<size_t, bool>> items;  // size, binary

    void Clear() {
        bytes.clear();
        items.clear();
    }
};

struct Inbox {
    std::mutex mutex;
    Batch pending;  // under the mutex
    // True while a drain is queued; also under the mutex. Only the message that finds it false
    // posts a new item.
    bool posted = false;
    Batch spare;  // main thread only

    // Kept for the next batch up to this size; a larger buffer from one exceptional batch is freed.
    static constexpr size_t kKeepBytes = 1u << 20;
};
}  // namespace

// Hides the stream type, so that the connection can hold a plain or a TLS session through one
// pointer.
class WebSocketConnection::SessionBase {
public:
    virtual ~SessionBase() = default;
    virtual void Start(const WebSocketUrl& url, std::string target) = 0;
    virtual void Send(std::string data, bool binary) = 0;
    virtual void Close(bool graceful) = 0;
    virtual void SetIdle(std::chrono::milliseconds idle) = 0;
    virtual void After(std::chrono::milliseconds delay, std::function<void()> fn) = 0;
};

namespace {

using Front = WebSocketConnection::Front;
using State = WebSocketConnection::State;
using Clock = std::chrono::steady_clock;

template <class Stream>
class Session final : public WebSocketConnection::SessionBase,
                      public std::enable_shared_from_this<Session<Stream>> {
public:
    static constexpr bool kSecure = !std::is_same_v<Stream, beast::tcp_stream>;

    Session(IoService& io, MainThreadQueue& queue, std::weak_ptr<Front> front)
        : ioc_(io.Context()),
          resolver_(io.Context()),
          ws_(MakeStream(io)),
          idleTimer_(io.Context()),
          queue_(queue),
          front_(std::move(front)) {}

    void Start(const WebSocketUrl& url, std::string target) override {
        // The url is copied because the caller's reference may be gone when this runs. Each
        // pending operation holds `self`, which keeps the session alive until its handler has run.
        net::post(ioc_, [self = this->shared_from_this(), url, target = std::move(target)]() mutable {
            self->url_ = url;
            self->target_ = std::move(target);
            self->resolver_.async_resolve(
                url.host, std::to_string(url.port),
                [self](beast::error_code ec, tcp::resolver::results_type results) { self->OnResolve(ec, results); });
        });
    }

    // Messages sent during a frame reach the I/O thread with one hand-off, not one each.
    void Send(std::string data, bool binary) override {
        {
            std::lock_guard lock(sending_.mutex);
            sending_.items.emplace_back(std::move(data), binary);
            // Three sends before the I/O thread gets there make one post and a batch of three.
            if (sending_.posted) return;
            sending_.posted = true;
        }
        net::post(ioc_, [self = this->shared_from_this()] {
            std::vector<std::pair<std::string, bool>> batch;
            {
                std::lock_guard lock(self->sending_.mutex);
                // The batch is taken and the flag cleared under one lock: a message added before
                // it is in this batch, and one added after it posts again, so none is left behind.
                batch.swap(self->sending_.items);
                self->sending_.posted = false;
            }
            if (self->closing_ || self->finished_) return;
            for (auto& item : batch) self->outbox_.push_back(std::move(item));
            self->Pump();
        });
    }

    void Close(bool graceful) override {
        net::post(ioc_, [self = this->shared_from_this(), graceful] {
            if (self->finished_) return;
            // A graceful close lets Pump write what is queued before the close frame. With no open
            // WebSocket there is nobody to say goodbye to, so the attempt is simply cut off.
            if (graceful && self->open_) {
                self->closing_ = true;
                self->Pump();
            } else {
                self->closing_ = true;
                self->Abort();
            }
        });
    }

    void SetIdle(std::chrono::milliseconds idle) override {
        net::post(ioc_, [self = this->shared_from_this(), idle] {
            self->idle_ = idle;
            // Moving the timer cancels the wait in progress, whose handler then returns on its
            // error, so a single watch remains. Before the handshake the value is just stored for
            // later.
            if (self->open_) self->WatchIdle();
        });
    }

    void After(std::chrono::milliseconds delay, std::function<void()> fn) override {
        auto timer = std::make_shared<net::steady_timer>(ioc_, delay);
        // The timer holds the session weakly: a pending time-out does not keep a closed connection.
        std::weak_ptr<Session> weak = this->shared_from_this();
        // The handler captures the timer itself, because destroying the timer would cancel the
        // wait. The function runs on the main thread through Post, and so not after Close or
        // destruction.
        timer->async_wait([timer, weak, fn = std::move(fn)](beast::error_code ec) mutable {
            auto self = weak.lock();
            if (ec || !self) return;
            self->Post([fn = std::move(fn)](Front&) { fn(); });
        });
    }

private:
    static websocket::stream<Stream> MakeStream(IoService& io) {
        if constexpr (kSecure) {
            return websocket::stream<Stream>(io.Context(), io.TlsContext());
        } else {
            return websocket::stream<Stream>(io.Context());
        }
    }

    void OnResolve(beast::error_code ec, const tcp::resolver::results_type& results) {
        if (ec) return Finish("resolve: " + ec.message(), true);
        // Cancelling the resolver cannot recall a result that is already queued, so a close is
        // checked for again before connecting.
        if (closing_) return Finish("closed", false);
        // One deadline covers the attempts at all resolved addresses; resolving itself is not
        // covered by it.
        beast::get_lowest_layer(ws_).expires_after(kConnectTimeout);
        beast::get_lowest_layer(ws_).async_connect(
            results, [self = this->shared_from_this()](beast::error_code e, const tcp::endpoint&) {
                self->OnConnect(e);
            });
    }

    void OnConnect(beast::error_code ec) {
        if (ec) return Finish("connect: " + ec.message(), true);
        // Without it a large frame waits for the peer's delayed acknowledgement (about 40 ms).
        auto& socket = beast::get_lowest_layer(ws_).socket();
        // The option is read back and not assumed. A failure only leaves noDelay false; the
        // connection goes on.
        socket.set_option(tcp::no_delay(true), ec);
        tcp::no_delay applied;
        socket.get_option(applied, ec);
        Post([on = !ec && applied.value()](Front& f) { f.noDelay = on; });
        if constexpr (kSecure) {
            auto& tls = ws_.next_layer();
            // The server name lets a host that serves several sites choose its certificate, and
            // the callback below matches that certificate against the same name. Both have to be
            // in place before the handshake starts.
            if (!SSL_set_tlsext_host_name(tls.native_handle(), url_.host.c_str())) {
                return Finish("tls: cannot set the server name", true);
            }
            tls.set_verify_callback(ssl::host_name_verification(url_.host));
            beast::get_lowest_layer(ws_).expires_after(kHandshakeTimeout);
            tls.async_handshake(ssl::stream_base::client, [self = this->shared_from_this()](beast::error_code e) {
                if (e) return self->Finish("tls: " + e.message(), true);
                self->Upgrade();
            });
        } else {
            Upgrade();
        }
    }

    void Upgrade() {
        // The TCP stream's own deadline must be off from here on, as the WebSocket stream now
        // keeps the time; otherwise the earlier deadline would still expire.
        beast::get_lowest_layer(ws_).expires_never();
        ApplyTimeouts();
        ws_.read_message_max(kMaxMessage);
        // A message leaves as one frame, whatever its size.
        ws_.auto_fragment(false);
        ws_.write_buffer_bytes(kWriteBuffer);
        ws_.set_option(websocket::stream_base::decorator(
            [](websocket::request_type& req) { req.set(beast::http::field::user_agent, "quillory"); }));
        ws_.async_handshake(url_.HostHeader(), target_, [self = this->shared_from_this()](beast::error_code e) {
            self->OnHandshake(e);
        });
    }

    // The stream's own idle time-out re-arms a timer for every message read (a system call and a
    // cancelled wait each); this one is re-armed only when it expires.
    void ApplyTimeouts() {
        websocket::stream_base::timeout t{};
        // In Beast this limit also covers the closing handshake, so a peer that never answers a
        // close holds the session for 10 seconds at most.
        t.handshake_timeout = kHandshakeTimeout;
        t.idle_timeout = websocket::stream_base::none();
        t.keep_alive_pings = false;
        ws_.set_option(t);
    }

    // With a limit of 30 s and the last message at second 12, the timer set for second 30 fires,
    // finds the limit not reached and moves to second 42. Only complete messages move lastRead_;
    // control frames do not.
    void WatchIdle() {
        idleTimer_.expires_at(lastRead_ + idle_);
        idleTimer_.async_wait([weak = std::weak_ptr<Session>(this->shared_from_this())](beast::error_code ec) {
            auto self = weak.lock();
            if (ec || !self || self->finished_) return;
            if (Clock::now() < self->lastRead_ + self->idle_) return self->WatchIdle();
            // Finish comes before Abort so that the idle time-out is the reason reported, and not
            // the read error that closing the socket causes.
            self->Finish(WebSocketConnection::kIdleTimeout, true);
            self->Abort();
        });
    }

    void OnHandshake(beast::error_code ec) {
        if (ec) return Finish("handshake: " + ec.message(), true);
        open_ = true;
        lastRead_ = Clock::now();
        WatchIdle();
        // Posted before the first read starts, so the `opened` call is queued ahead of any
        // message.
        Post([](Front& f) {
            f.state = State::Open;
            if (f.handlers.opened) f.handlers.opened();
        });
        Read();
        // Sends out what was queued while the connection was still being made.
        Pump();
    }

    // The read buffer keeps its memory across messages; each message is copied out once, into the
    // batch that moves to the main thread.
    void Read() {
        ws_.async_read(buffer_, [self = this->shared_from_this()](beast::error_code ec, size_t) {
            if (ec) {
                if (ec == beast::error::timeout) return self->Finish(WebSocketConnection::kIdleTimeout, true);
                // A close frame from the peer counts as clean whatever its code: 1000 gives
                // "closed by peer, code 1000" with error false. A connection lost without one is
                // an error.
                const bool clean = ec == websocket::error::closed;
                // The peer's close code goes with the reason: services tell why they closed through it.
                return self->Finish(clean ? "closed by peer, code " + std::to_string(self->ws_.reason().code)
                                          : "read: " + ec.message(),
                                    !clean);
            }
            self->lastRead_ = Clock::now();
            self->Deliver();
            self->Read();
        });
    }

    // Runs between two reads: got_binary describes the message just read and would change with the
    // next one.
    void Deliver() {
        const auto data = buffer_.cdata();
        {
            std::lock_guard lock(inbox_->mutex);
            inbox_->pending.bytes.append(static_cast<const char*>(data.data()), data.size());
            inbox_->pending.items.emplace_back(data.size(), ws_.got_binary());
            buffer_.consume(buffer_.size());
            if (inbox_->posted) return;
            inbox_->posted = true;
        }
        // The item shares the inbox and so can run after the session is gone; the weak front tells
        // it whether anyone still listens.
        queue_.Post([front = front_, inbox = inbox_] {
            // The emptied spare becomes the new pending buffer in the swap. The lock is held for
            // the swap alone, so the I/O thread can go on filling while handlers run.
            Batch batch = std::move(inbox->spare);
            {
                std::lock_guard lock(inbox->mutex);
                std::swap(batch, inbox->pending);
                inbox->posted = false;
            }
            // Holding `f` keeps the handlers in existence even if one of them destroys the
            // connection.
            if (auto f = front.lock()) {
                std::string_view rest = batch.bytes;
                for (const auto& [size, binary] : batch.items) {
                    // A handler may close the connection part way through the batch.
                    if (f->silenced || !f->handlers.message) break;
                    // The view points into the batch, so a handler that needs the text later must
                    // copy it.
                    f->handlers.message(rest.substr(0, size), binary);
                    rest.remove_prefix(size);
                }
            }
            batch.Clear();
            if (batch.bytes.capacity() > Inbox::kKeepBytes) batch.bytes.shrink_to_fit();
            inbox->spare = std::move(batch);
        });
    }

    // A WebSocket stream takes one write at a time. writing_ enforces that, and each completion
    // calls Pump again for the next message; calls made in between do nothing.
    void Pump() {
        if (writing_ || !open_ || finished_) return;
        if (!outbox_.empty()) {
            writing_ = true;
            // The text or binary mode sticks to the stream, so it is set anew for each message.
            // Appending to a deque does not move its elements, so messages queued during a write
            // leave the buffer being written in place.
            ws_.binary(outbox_.front().second);
            ws_.async_write(net::buffer(outbox_.front().first),
                            [self = this->shared_from_this()](beast::error_code ec, size_t) {
                                self->writing_ = false;
                                if (ec) return self->Finish("write: " + ec.message(), true);
                                self->outbox_.pop_front();
                                self->Pump();
                            });
            return;
        }
        // Reached only with an empty outbox, which is what puts the close frame after the queued
        // messages.
        if (closing_ && !closeSent_) {
            closeSent_ = true;
            writing_ = true;
            // The result is ignored, since the session ends here either way.
            ws_.async_close(websocket::close_code::normal, [self = this->shared_from_this()](beast::error_code) {
                self->writing_ = false;
                self->Finish("closed", false);
                self->Abort();
            });
        }
    }

    // Errors are ignored because the socket may not be connected yet or may be closed already.
    void Abort() {
        beast::error_code ec;
        idleTimer_.cancel();
        resolver_.cancel();
        beast::get_lowest_layer(ws_).socket().shutdown(tcp::socket::shutdown_both, ec);
        beast::get_lowest_layer(ws_).socket().close(ec);
        // On an open connection the pending read fails once the socket is closed and reports the
        // end. Before that there is no read, so the end is reported here.
        if (!open_) Finish("closed", false);
    }

    void Finish(const std::string& reason, bool error) {
        // The first reason wins; errors that follow from tearing the socket down are dropped.
        if (finished_) return;
        finished_ = true;
        open_ = false;
        outbox_.clear();
        idleTimer_.cancel();
        Post([reason, error](Front& f) {
            f.state = State::Closed;
            if (f.handlers.closed) f.handlers.closed(reason, error);
        });
    }

    // Runs `fn` on the main thread with the front. The check is made when the item runs, not when
    // it is queued, so events already waiting at the time of Close are dropped too.
    template <class F>
    void Post(F&& fn) {
        queue_.Post([front = front_, fn = std::forward<F>(fn)]() mutable {
            auto f = front.lock();
            if (!f || f->silenced) return;
            fn(*f);
        });
    }

    // No strand protects the session's state, so it needs the handlers of this context to run one
    // at a time.
    net::io_context& ioc_;
    tcp::resolver resolver_;
    websocket::stream<Stream> ws_;
    net::steady_timer idleTimer_;
    Clock::time_point lastRead_{};
    MainThreadQueue& queue_;
    std::weak_ptr<Front> front_;
    WebSocketUrl url_;
    std::string target_;
    beast::flat_buffer buffer_;
    std::shared_ptr<Inbox> inbox_ = std::make_shared<Inbox>();
    std::deque<std::pair<std::string, bool>> outbox_;
    // Messages on their way from the main thread to the outbox; the mutex covers both fields.
    struct {
        std::mutex mutex;
        std::vector<std::pair<std::string, bool>> items;
        bool posted = false;
    } sending_;
    std::chrono::milliseconds idle_ = std::chrono::duration_cast<std::chrono::milliseconds>(kInitialIdleTimeout);
    // open_ holds from the handshake to Finish. closing_ refuses new messages while the outbox may
    // still drain, and finished_ is final.
    bool open_ = false;
    bool writing_ = false;
    bool closing_ = false;
    bool closeSent_ = false;
    bool finished_ = false;
};

}  // namespace

WebSocketConnection::WebSocketConnection(World& world) : world_(world), front_(std::make_shared<Front>()) {}

WebSocketConnection::~WebSocketConnection() {
    // Dropping the pointer would not end the session, as its pending read keeps it alive;
    // Close(false) shuts the socket, which lets that read finish. It does not wait for queued
    // messages.
    front_->silenced = true;
    if (session_) session_->Close(false);
}

void WebSocketConnection::Open(const WebSocketUrl& url, std::string target, Handlers handlers) {
    // An object serves one connection: after the first Open, including after it has closed,
    // further calls do nothing.
    if (front_->state != State::Idle) return;
    front_->handlers = std::move(handlers);
    front_->state = State::Connecting;
    IoService& io = IoService::Of(world_);
    if (url.secure) {
        session_ = std::make_shared<Session<beast::ssl_stream<beast::tcp_stream>>>(io, world_.Queue(), front_);
    } else {
        session_ = std::make_shared<Session<beast::tcp_stream>>(io, world_.Queue(), front_);
    }
    session_->Start(url, std::move(target));
}

void WebSocketConnection::SendText(std::string text) {
    // Text sent while connecting waits for the handshake. Before Open or after the end it is
    // dropped without notice.
    if (session_ && front_->state != State::Closed) session_->Send(std::move(text), false);
}

void WebSocketConnection::SendBinary(std::string bytes) {
    if (session_ && front_->state != State::Closed) session_->Send(std::move(bytes), true);
}

void WebSocketConnection::Close() {
    front_->silenced = true;
    // Set here because the session's own report of the end is suppressed by `silenced`.
    if (front_->state != State::Idle) front_->state = State::Closed;
    if (session_) session_->Close(true);
}

void WebSocketConnection::SetIdleTimeout(std::chrono::milliseconds timeout) {
    // Has an effect only after Open, when there is a session to take the value.
    if (session_) session_->SetIdle(timeout);
}

void WebSocketConnection::After(std::chrono::milliseconds delay, std::function<void()> fn) {
    // Without a session, or once closed, the function is discarded and will not run.
    if (session_ && front_->state != State::Closed) session_->After(delay, std::move(fn));
}

bool WebSocketConnection::NoDelay() const { return front_->noDelay; }

WebSocketConnection::State WebSocketConnection::state() const { return front_->state; }

}  // namespace Engine
