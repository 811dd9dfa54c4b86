/*
 * Keeps one Socket.IO session open over a WebSocket, plain or TLS, and retries with growing delays
 * when it ends. One background thread runs the io_context and owns the connection, timers and
 * outbox; public methods reach it with asio::post, and results come back through ToMain. An
 * attempt passes through name lookup, TCP, TLS if asked for, the WebSocket handshake, the
 * Engine.IO open packet and the Socket.IO connect. Its handlers carry the generation they started
 * in, and Drop raises that counter, so late completions are ignored.
 */
#include "engine/net/SocketIoClient.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <thread>

#include "engine/net/SocketIoPacket.h"
#include "engine/platform/Log.h"
#include "engine/time/Application.h"

namespace engine::net {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using error_code = boost::system::error_code;

namespace {

// Bounds of the server's ping interval and time-out.
constexpr std::int64_t kPingMinMs = 1000;
constexpr std::int64_t kPingMaxMs = 600000;
// A peer's reason text in a report is cut to this length.
constexpr std::size_t kReasonCut = 200;

// Shared by all clients in the process; atomic because each client's network thread may raise it
// while another thread reads it.
std::atomic<int> gTrustStoresLoaded{0};

// One WebSocket connection, plain or TLS; every call on the network thread.
class Connection : public std::enable_shared_from_this<Connection> {
  public:
    using Done = std::function<void(error_code)>;
    using Read = std::function<void(error_code, std::string)>;
    virtual ~Connection() = default;
    // Over the TCP connection it was made with: TLS (when secure), then the
    // WebSocket handshake.
    virtual void Start(const std::string& host, const std::string& target, Done done) = 0;
    // Reads a single message; the caller asks again for the next one after done has run.
    virtual void ReadOne(Read done) = 0;
    // The next write must wait for done, because the text being sent sits in a single buffer.
    virtual void WriteOne(const std::string& text, Done done) = 0;
    // Ends the connection at once; pending operations complete with an error.
    virtual void Abort() = 0;
};

// Holds everything both kinds of connection share; only SecureThenHandshake differs by stream
// type.
template <class Stream>
class ConnectionOf : public Connection {
  public:
    // The arguments go to the stream's constructor: a TCP stream, plus the TLS context for a
    // secure connection.
    template <class... Args>
    explicit ConnectionOf(Args&&... args) : ws_(std::forward<Args>(args)...) {}

    void Start(const std::string& host, const std::string& target, Done done) override {
        error_code ec;
        // Small frames go out at once instead of waiting to be merged. A failure here is ignored,
        // since the connection works without the option.
        beast::get_lowest_layer(ws_).socket().set_option(tcp::no_delay(true), ec);
        SecureThenHandshake(host, target, std::move(done));
    }

    void ReadOne(Read done) override {
        // self keeps this object and its buffer alive until the read completes, even after Drop
        // has released the connection.
        ws_.async_read(buffer_, [this, self = shared_from_this(), done](error_code ec, std::size_t) {
            std::string text;
            if (!ec) {
                text = beast::buffers_to_string(buffer_.data());
                // The buffer appends, so without this the next message would start with the text
                // of this one.
                buffer_.consume(buffer_.size());
            }
            done(ec, std::move(text));
        });
    }

    void WriteOne(const std::string& text, Done done) override {
        // async_write does not copy the bytes, so they must stay in a member until it completes. A
        // second call before then would overwrite them.
        out_ = text;
        ws_.text(true);
        ws_.async_write(asio::buffer(out_),
                        [self = shared_from_this(), done](error_code ec, std::size_t) { done(ec); });
    }

    void Abort() override {
        error_code ec;
        // Closes the TCP socket directly, without a WebSocket closing handshake. Errors are
        // dropped because the socket may already be closed.
        beast::get_lowest_layer(ws_).socket().shutdown(tcp::socket::shutdown_both, ec);
        beast::get_lowest_layer(ws_).socket().close(ec);
    }

  private:
    // Specialised below for each stream type; both versions end in Handshake or report an error
    // through done.
    void SecureThenHandshake(const std::string& host, const std::string& target, Done done);

    void Handshake(const std::string& host, const std::string& target, Done done) {
        // The WebSocket layer brings its own time-outs, and the TCP stream's timer must be off so
        // that the two do not interfere.
        beast::get_lowest_layer(ws_).expires_never();
        ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
        // A message above 16 MiB makes the read fail, which ends the session through Drop.
        ws_.read_message_max(16 * 1024 * 1024);
        ws_.async_handshake(host, target, [self = shared_from_this(), done](error_code ec) { done(ec); });
    }

    Stream ws_;
    // Collects the bytes of the message being read until ReadOne copies them out.
    beast::flat_buffer buffer_;
    std::string out_;
};

using PlainStream = websocket::stream<beast::tcp_stream>;
using TlsStream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

// A plain stream has no layer to secure, so it goes straight to the WebSocket handshake.
template <>
void ConnectionOf<PlainStream>::SecureThenHandshake(const std::string& host, const std::string& target,
                                                    Done done) {
    Handshake(host, target, std::move(done));
}

template <>
void ConnectionOf<TlsStream>::SecureThenHandshake(const std::string& host, const std::string& target,
                                                  Done done) {
    auto& tls = ws_.next_layer();
    // Sends the host name in the TLS handshake so that a server with several hosts can choose the
    // right certificate; it has to be set before the handshake starts.
    if (!SSL_set_tlsext_host_name(tls.native_handle(), host.c_str()))
        return done(error_code(static_cast<int>(::ERR_get_error()), asio::error::get_ssl_category()));
    tls.set_verify_mode(asio::ssl::verify_peer);
    // A valid certificate chain is not enough: the certificate must also be issued for this host.
    tls.set_verify_callback(asio::ssl::host_name_verification(host));
    tls.async_handshake(asio::ssl::stream_base::client,
                        [this, self = shared_from_this(), host, target, done](error_code ec) {
                            if (ec) return done(ec);
                            Handshake(host, target, done);
                        });
}

}  // namespace

// The state behind the client, split by thread: each group of fields below belongs to the thread
// named above it. It is held by shared_ptr because ToMain needs a weak reference to it.
struct SocketIoClient::Impl : std::enable_shared_from_this<Impl> {
    Impl(SocketIoEndpoint ep, SocketIoOptions opt)
        : endpoint(std::move(ep)),
          options(std::move(opt)),
          resolver(io),
          connectTimer(io),
          pingTimer(io),
          retryTimer(io),
          jitter(std::random_device{}()) {
        // Without a poster of the caller's own, handlers are delivered through Application::Post.
        if (!options.post) options.post = [](std::function<void()> fn) { Application::Post(std::move(fn)); };
    }

    // ---- network thread ----------------------------------------------------

    // The TLS context with its trust store, made on the first secure
    // connection: loading the store costs milliseconds that a start which
    // never reaches a server should not pay.
    asio::ssl::context& Tls() {
        // Reconnects reuse the context, so the trust store is loaded once per client.
        if (tls) return *tls;
        tls.emplace(asio::ssl::context::tls_client);
        // Switching off these versions leaves TLS 1.2 as the lowest accepted.
        tls->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                         asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
                         asio::ssl::context::no_tlsv1_1);
        error_code ec;
        if (!options.caFile.empty())
            tls->load_verify_file(options.caFile, ec);
        else
            tls->set_default_verify_paths(ec);
        // A failed load is only reported; verification stays on, so a certificate without a known
        // root still fails the handshake.
        if (ec) {
            std::string what = (options.caFile.empty() ? "the system's trust store" : options.caFile) +
                               " cannot be loaded (" + ec.message() + "); no server will be trusted";
            ToMain([what](Impl&) { LogWarning("Socket.IO: " + what); });
        }
        tls->set_verify_mode(asio::ssl::verify_peer);
        gTrustStoresLoaded.fetch_add(1);
        return *tls;
    }

    // Starts one attempt as a chain of callbacks, each starting the next step; a failed step ends
    // in Drop, which plans the retry.
    void Attempt() {
        // The client may have been closed since the retry timer was set.
        if (!wantOpen) return;
        const std::uint64_t gen = ++generation;
        opened = false;
        connectTimer.expires_after(Seconds(options.connectTimeout));
        // One timer covers the whole way up to the Socket.IO connect, not just TCP. Cancelling
        // gives an error code, but a handler that is already queued still runs without one, hence
        // the generation check.
        connectTimer.async_wait([this, gen](error_code ec) {
            if (!ec && gen == generation && !sioConnected) Drop(gen, "connect timeout");
        });
        resolver.async_resolve(
            endpoint.host, endpoint.port, [this, gen](error_code ec, tcp::resolver::results_type results) {
                // Drop has already dealt with an attempt whose generation is over, so a stale
                // result must not report it again.
                if (gen != generation) return;
                if (ec) return Drop(gen, "resolve: " + ec.message());
                // TCP first: TLS (and its trust store) only once a server is there.
                auto stream = std::make_shared<beast::tcp_stream>(io);
                // Kept so that Drop can close the socket while the connect is still running.
                connecting = stream;
                stream->async_connect(results, [this, gen, stream](error_code ec2, const tcp::endpoint&) {
                    if (gen != generation) return;
                    connecting.reset();
                    if (ec2) return Drop(gen, ec2.message());
                    // The connected socket moves into the connection, which from here on is the
                    // object Drop aborts.
                    if (endpoint.secure)
                        connection = std::make_shared<ConnectionOf<TlsStream>>(std::move(*stream), Tls());
                    else
                        connection = std::make_shared<ConnectionOf<PlainStream>>(std::move(*stream));
                    connection->Start(endpoint.host, endpoint.Target(), [this, gen](error_code ec3) {
                        if (gen != generation) return;
                        if (ec3) return Drop(gen, ec3.message());
                        ReadLoop(gen);
                    });
                });
            });
    }

    // Handles one message and then asks for the next, so a single read is pending at a time.
    void ReadLoop(std::uint64_t gen) {
        connection->ReadOne([this, gen](error_code ec, std::string text) {
            if (gen != generation) return;
            if (ec) return Drop(gen, ec == websocket::error::closed ? "closed by the server" : ec.message());
            // Whatever a peer sends, nothing may throw out of the network thread.
            try {
                OnFrame(gen, text);
            } catch (const std::exception& e) {
                return Drop(gen, std::string("bad packet: ") + e.what());
            }
            // OnFrame may have called Drop, which clears the connection and raises the generation;
            // reading on would then use a null pointer.
            if (gen == generation && connection) ReadLoop(gen);
        });
    }

    // The first character is the Engine.IO packet type and the rest its payload; types without a
    // case are ignored.
    void OnFrame(std::uint64_t gen, const std::string& text) {
        if (text.empty()) return;
        switch (text[0]) {
            case '0': {  // Engine.IO open
                // With exceptions switched off, bad JSON gives a discarded value, which the object
                // test below rejects.
                auto open = nlohmann::json::parse(text.substr(1), nullptr, false);
                if (!open.is_object()) return Drop(gen, "bad open packet");
                std::string fault, clamped;
                auto interval = PingField(open, "pingInterval", 25000, fault, clamped);
                auto timeout = PingField(open, "pingTimeout", 20000, fault, clamped);
                if (!interval || !timeout) return Drop(gen, "bad open packet: " + fault);
                if (!clamped.empty())
                    ToMain([clamped](Impl&) { LogWarning("Socket.IO: the server's " + clamped); });
                // The longest silence allowed between pings: 25000 + 20000 = 45000 ms with the
                // defaults.
                pingWindow = *interval + *timeout;
                opened = true;
                ArmPing(gen);
                // The Socket.IO connect may only follow the Engine.IO open packet, so it is sent
                // from here.
                SocketIoPacket connect;
                connect.type = SocketIoPacket::Type::Connect;
                Send(connect.Frame());
                break;
            }
            case '1':
                return Drop(gen, "closed by the server");
            // The server pings and the client answers with a pong, type 3; each ping restarts the
            // silence window.
            case '2':  // ping
                Send("3");
                ArmPing(gen);
                break;
            case '4':
                OnPacket(gen, std::string_view(text).substr(1));
                break;
            default:
                break;
        }
    }

    void OnPacket(std::uint64_t gen, std::string_view payload) {
        auto packet = SocketIoPacket::Parse(payload);
        // Packets that do not parse or belong to another namespace are skipped without ending the
        // session.
        if (!packet || packet->nsp != "/") return;
        switch (packet->type) {
            case SocketIoPacket::Type::Connect:
                sioConnected = true;
                // The next loss starts again from the shortest retry delay.
                attempts = 0;
                connectTimer.cancel();
                ToMain([](Impl& self) {
                    self.mainConnected = true;
                    self.Tell(SocketIoEvent::Connected, "");
                });
                break;
            // Treated like a lost connection, so the reconnection setting applies here too.
            case SocketIoPacket::Type::Disconnect:
                Drop(gen, "disconnected by the server");
                break;
            case SocketIoPacket::Type::ConnectError: {
                std::string why = "refused";
                if (packet->data.is_object())
                    if (auto m = packet->data.find("message"); m != packet->data.end() && m->is_string())
                        why = m->get<std::string>();
                // The text comes from the peer and may be of any length.
                if (why.size() > kReasonCut) why = why.substr(0, kReasonCut) + "...";
                Drop(gen, "connect error: " + why);
                break;
            }
            case SocketIoPacket::Type::Event: {
                // The server asked for an acknowledgement; an empty one goes out at once, before
                // the event handler has run on the main thread.
                if (packet->id) {
                    SocketIoPacket ack;
                    ack.type = SocketIoPacket::Type::Ack;
                    ack.id = packet->id;
                    ack.data = nlohmann::json::array();
                    Send(ack.Frame());
                }
                // The first element is the event name. If it is not a string, get throws and
                // ReadLoop ends the session.
                std::string name = packet->data[0].get<std::string>();
                nlohmann::json args = nlohmann::json::array();
                // The remaining elements are the arguments: ["chat", "hi"] gives the name chat and
                // the arguments ["hi"].
                for (std::size_t i = 1; i < packet->data.size(); ++i)
                    args.push_back(std::move(packet->data[i]));
                ToMain([name = std::move(name), args = std::move(args)](Impl& self) {
                    if (self.onEvent) self.onEvent(name, args);
                });
                break;
            }
            case SocketIoPacket::Type::Ack: {
                std::uint64_t id = *packet->id;
                ToMain([id, args = std::move(packet->data)](Impl& self) {
                    auto it = self.acks.find(id);
                    // The entry is gone when Close or a disconnect has cleared the waiting
                    // callbacks.
                    if (it == self.acks.end()) return;
                    // Taken out of the map before the call, so the callback may itself emit or
                    // close and change the map.
                    Ack ack = std::move(it->second);
                    self.acks.erase(it);
                    if (ack) ack(args);
                });
                break;
            }
        }
    }

    // A duration of the open packet in milliseconds: absent gives the
    // default, a value that is not a number fails the packet (fault names
    // it), one out of range is clamped (clamped says so).
    static std::optional<std::int64_t> PingField(const nlohmann::json& open, const char* key,
                                                 std::int64_t dflt, std::string& fault,
                                                 std::string& clamped) {
        auto it = open.find(key);
        if (it == open.end()) return dflt;
        if (!it->is_number()) {
            fault = std::string(key) + " is not a number";
            return std::nullopt;
        }
        double ms = it->get<double>();
        // clamp passes NaN through, and converting it to an integer is undefined.
        if (std::isnan(ms)) ms = static_cast<double>(dflt);
        // Bounded while still a double, because a value such as 1e30 does not fit the integer
        // type. 500 becomes 1000 and is noted in clamped.
        double bounded = std::clamp(ms, static_cast<double>(kPingMinMs), static_cast<double>(kPingMaxMs));
        if (bounded != ms) {
            // Both fields add to the same text, so a second note needs a separator.
            if (!clamped.empty()) clamped += "; ";
            clamped += fmt::format("{} {} ms is out of {}..{} ms and is taken as {} ms", key, it->dump(),
                                   kPingMinMs, kPingMaxMs, bounded);
        }
        return static_cast<std::int64_t>(bounded);
    }

    void ArmPing(std::uint64_t gen) {
        // Setting a new expiry cancels the earlier wait, whose handler then sees an error and does
        // nothing.
        pingTimer.expires_after(std::chrono::milliseconds(pingWindow));
        pingTimer.async_wait([this, gen](error_code ec) {
            if (!ec && gen == generation) Drop(gen, "ping timeout");
        });
    }

    // Queues a frame and starts the writer if it is idle. A running writer picks the frame up
    // itself, so frames leave in the order they were queued.
    void Send(std::string frame) {
        if (!connection) return;
        outbox.push_back(std::move(frame));
        if (!writing) WriteNext(generation);
    }

    void WriteNext(std::uint64_t gen) {
        if (outbox.empty() || !connection) {
            writing = false;
            return;
        }
        writing = true;
        connection->WriteOne(outbox.front(), [this, gen](error_code ec) {
            // Must come before the pop: Drop has emptied the outbox, or it already holds frames of
            // a newer connection.
            if (gen != generation) return;
            outbox.pop_front();
            if (ec) return Drop(gen, ec.message());
            WriteNext(gen);
        });
    }

    // Ends the attempt or session of generation gen and, unless closed,
    // schedules the next attempt.
    void Drop(std::uint64_t gen, const std::string& why, bool report = true) {
        // Several handlers may report the same failure; only the first one gets past this.
        if (gen != generation) return;
        ++generation;  // every handler of the old connection is stale from here on
        connectTimer.cancel();
        pingTimer.cancel();
        resolver.cancel();
        // Its handlers hold it until they complete with an error.
        if (connecting) {
            error_code ignored;
            connecting->socket().close(ignored);
            connecting.reset();
        }
        // The pending handlers still hold the connection and finish with errors, which the raised
        // generation makes them ignore.
        if (connection) connection->Abort();
        connection.reset();
        outbox.clear();
        writing = false;
        // Remembered before the flag is cleared, as it decides between Disconnected and
        // ConnectError.
        bool wasConnected = sioConnected;
        sioConnected = false;
        if (report || wasConnected)
            ToMain([wasConnected, why](Impl& self) {
                if (wasConnected) {
                    self.mainConnected = false;
                    // Replies to the old session can no longer arrive, so the waiting callbacks
                    // are dropped without being called.
                    self.acks.clear();
                    self.Tell(SocketIoEvent::Disconnected, why);
                } else {
                    self.Tell(SocketIoEvent::ConnectError, why);
                }
            });
        if (!wantOpen || !options.reconnection) return;
        ++attempts;
        // The delay doubles per failure up to the maximum: with a base of 1 s and a maximum of 5 s
        // it runs 1, 2, 4, 5. The exponent stops at 16 to keep the power small.
        double delay = std::min(options.reconnectionDelayMax,
                                options.reconnectionDelay * std::pow(2.0, std::min(attempts - 1, 16)));
        // The random factor spreads out clients that lost the server at the same moment; the
        // second min keeps the result under the maximum.
        delay *= std::uniform_real_distribution<double>(0.5, 1.5)(jitter);
        delay = std::min(delay, options.reconnectionDelayMax);
        int attempt = attempts;
        ToMain([attempt](Impl& self) { self.Tell(SocketIoEvent::Reconnecting, std::to_string(attempt)); });
        retryTimer.expires_after(Seconds(delay));
        retryTimer.async_wait([this](error_code ec) {
            if (!ec) Attempt();
        });
    }

    void Shut() {
        // Cleared before Drop runs, which would otherwise schedule another attempt.
        wantOpen = false;
        retryTimer.cancel();
        if (connection || sioConnected) {
            if (connection && sioConnected) {
                SocketIoPacket bye;
                bye.type = SocketIoPacket::Type::Disconnect;
                // Best effort: the socket is closed right after.
                Send(bye.Frame());
            }
        }
        // Without a report, giving up an unfinished attempt is not told as a connect error; a live
        // session still tells Disconnected.
        Drop(generation, "closed by the client", false);
    }

    static asio::steady_timer::duration Seconds(double s) {
        // Negative settings count as zero, and fractions of a second are kept down to the timer's
        // tick.
        return std::chrono::duration_cast<asio::steady_timer::duration>(
            std::chrono::duration<double>(std::max(0.0, s)));
    }

    // Runs fn on the main thread while the client lives.
    void ToMain(std::function<void(Impl&)> fn) {
        // A queued call must not keep the client alive; it does nothing once the client is gone.
        std::weak_ptr<Impl> weak = weak_from_this();
        options.post([weak, fn = std::move(fn)] {
            auto self = weak.lock();
            // The destructor clears alive first, so calls still queued at that point do not reach
            // the handlers.
            if (self && self->alive) fn(*self);
        });
    }

    // ---- main thread -------------------------------------------------------

    void Tell(SocketIoEvent event, const std::string& detail) {
        if (onState) onState(event, detail);
    }

    SocketIoEndpoint endpoint;
    SocketIoOptions options;
    // Declared before the resolver and timers, which are constructed from it.
    asio::io_context io;
    std::optional<asio::ssl::context> tls;
    tcp::resolver resolver;
    asio::steady_timer connectTimer;
    asio::steady_timer pingTimer;
    asio::steady_timer retryTimer;
    // Keeps run() from returning while nothing is pending, such as between Close and another Open.
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    std::thread thread;

    // Network thread.
    std::shared_ptr<beast::tcp_stream> connecting;  // the TCP connect under way
    // Null until TCP has connected and again after Drop.
    std::shared_ptr<Connection> connection;
    // Frames waiting to be sent; the front one stays here until its write completes.
    std::deque<std::string> outbox;
    // Raised at the start of each attempt and by Drop; a handler holding an older number is stale.
    std::uint64_t generation = 0;
    bool writing = false;
    bool opened = false;
    bool sioConnected = false;
    // The network thread's own record that the client should be open; retries depend on it.
    bool wantOpen = false;
    // Attempts scheduled since the last successful connect; sets the retry delay.
    int attempts = 0;
    std::int64_t pingWindow = 45000;
    std::minstd_rand jitter;

    // Main thread.
    std::atomic<bool> alive{true};
    bool started = false;
    // The main thread's copy of sioConnected, which follows it with the delay of a posted call.
    bool mainConnected = false;
    // Raised before use, so the first id is 1.
    std::uint64_t nextAck = 0;
    std::map<std::uint64_t, Ack> acks;
    EventHandler onEvent;
    StateHandler onState;
};

SocketIoClient::SocketIoClient(SocketIoEndpoint endpoint, SocketIoOptions options)
    : impl_(std::make_shared<Impl>(std::move(endpoint), std::move(options))) {}

SocketIoClient::~SocketIoClient() {
    // Set before the shutdown is posted, so the events it causes no longer reach the handlers.
    impl_->alive = false;
    if (impl_->thread.joinable()) {
        Impl* impl = impl_.get();
        // The shutdown runs on the network thread, which owns that state. The raw pointer is
        // enough because impl_ outlives the join below.
        asio::post(impl->io, [impl] {
            impl->Shut();
            impl->work.reset();
            // Makes run() return even if cancelled handlers are still queued, so the join can
            // finish.
            impl->io.stop();
        });
        impl_->thread.join();
    }
}

void SocketIoClient::SetEventHandler(EventHandler handler) {
    impl_->onEvent = std::move(handler);
}

void SocketIoClient::SetStateHandler(StateHandler handler) {
    impl_->onState = std::move(handler);
}

void SocketIoClient::Open() {
    Impl* impl = impl_.get();
    // The thread starts with the first Open and survives Close, so opening again reuses it.
    if (!impl->thread.joinable()) {
        impl->work.emplace(asio::make_work_guard(impl->io));
        impl->thread = std::thread([impl] { impl->io.run(); });
    }
    // A second Open without a Close in between changes nothing.
    if (impl->started) return;
    impl->started = true;
    asio::post(impl->io, [impl] {
        if (impl->wantOpen) return;
        impl->wantOpen = true;
        impl->attempts = 0;
        impl->Attempt();
    });
}

void SocketIoClient::Close() {
    Impl* impl = impl_.get();
    // The main thread's state is cleared at once, so Connected and Emit return false before the
    // network thread has acted. Waiting acknowledgement callbacks are dropped uncalled.
    impl->started = false;
    impl->acks.clear();
    if (impl->mainConnected) {
        impl->mainConnected = false;
    }
    if (impl->thread.joinable()) asio::post(impl->io, [impl] { impl->Shut(); });
}

bool SocketIoClient::Connected() const {
    return impl_->mainConnected;
}

// Must be called on the main thread. A true result means the frame was handed to the network
// thread, not that it was delivered.
bool SocketIoClient::Emit(const std::string& event, const nlohmann::json& args, Ack ack) {
    Impl* impl = impl_.get();
    if (!impl->mainConnected) return false;
    SocketIoPacket packet;
    packet.type = SocketIoPacket::Type::Event;
    packet.data = nlohmann::json::array({event});
    // An array is spread into separate arguments: move with ["a", 1] becomes ["move", "a", 1]. Any
    // other value, an object for instance, is passed as one argument.
    if (args.is_array())
        for (const auto& a : args) packet.data.push_back(a);
    else
        packet.data.push_back(args);
    if (ack) {
        packet.id = ++impl->nextAck;
        // Stored before the frame is posted, so the reply finds its callback.
        impl->acks.emplace(*packet.id, std::move(ack));
    }
    asio::post(impl->io, [impl, frame = packet.Frame()]() mutable {
        // The session may have ended since the check above; the frame is then discarded, not kept
        // for the next session.
        if (impl->sioConnected) impl->Send(std::move(frame));
    });
    return true;
}

int SocketIoClient::TrustStoresLoaded() {
    return gTrustStoresLoaded.load();
}

const SocketIoEndpoint& SocketIoClient::Endpoint() const {
    // The reference is valid only while the client exists.
    return impl_->endpoint;
}

}  // namespace engine::net
