/*
 * Runs HTTP GET and form POST requests, one thread per request, and hands the result back through
 * a post function. Start launches a worker that calls the blocking Perform, then posts a callback
 * that lowers the pending count and calls the caller's function. The workers hold the shared state
 * only weakly, and the destructor clears its alive flag before joining them, so results still
 * queued are dropped. UrlAllowed is checked inside Perform, on the worker, so a refused address is
 * reported through the same callback as other failures.
 */
#include "engine/net/WebClient.h"

// Called through pointers from the opened library: no type-checking macros.
#define CURL_DISABLE_TYPECHECK 1
#include <curl/curl.h>
#include <dlfcn.h>

#include <atomic>
#include <cctype>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/time/Application.h"

namespace engine::net {

namespace {

// libcurl, opened on the first request: a run that makes none does not pay
// for loading it and the many libraries it pulls in.
struct CurlLibrary {
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_perform) easy_perform = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    std::string error;  // why it cannot be used; empty when it can
};

// Looks up one function and keeps only the first missing name in error, so later lookups do not
// overwrite the cause.
template <typename F>
bool Bind(void* library, const char* name, F& out, std::string& error) {
    out = reinterpret_cast<F>(dlsym(library, name));
    if (!out && error.empty()) error = std::string("libcurl has no ") + name;
    return out != nullptr;
}

// The static is initialised once even when several workers arrive together, which also keeps
// curl_global_init to a single call. A failed load is remembered too: later requests get the same
// error without another try. The library is not closed, so the pointers stay valid.
const CurlLibrary& Curl() {
    static const CurlLibrary curl = [] {
        CurlLibrary c;
        void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            const char* why = dlerror();
            c.error = std::string("libcurl cannot be loaded: ") + (why ? why : "unknown error");
            return c;
        }
        decltype(&curl_global_init) global_init = nullptr;
        Bind(library, "curl_global_init", global_init, c.error);
        Bind(library, "curl_easy_init", c.easy_init, c.error);
        Bind(library, "curl_easy_setopt", c.easy_setopt, c.error);
        Bind(library, "curl_easy_perform", c.easy_perform, c.error);
        Bind(library, "curl_easy_getinfo", c.easy_getinfo, c.error);
        Bind(library, "curl_easy_cleanup", c.easy_cleanup, c.error);
        Bind(library, "curl_easy_strerror", c.easy_strerror, c.error);
        // An empty error means that the lookups succeeded, so global_init is not null here.
        if (c.error.empty() && global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            c.error = "libcurl did not start";
        return c;
    }();
    return curl;
}

struct Transfer {
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
};

// libcurl calls this for each piece of the body. Returning less than n makes it abort with a write
// error; tooLarge lets Perform tell that case from other failures. A body of exactly maxBytes is
// still accepted.
std::size_t OnData(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    if (t->body.size() + n > t->maxBytes) {
        t->tooLarge = true;
        return 0;  // ends the transfer
    }
    t->body.append(data, n);
    return n;
}

// Blocks until the transfer ends, so it belongs on a worker thread. Failures are reported in
// error, with an empty body. An HTTP status such as 404 is not a failure here: status and body are
// returned as received.
WebResponse Perform(const std::string& url, const std::string* form, const WebRequestOptions& options) {
    WebResponse out;
    std::string why;
    if (!WebClient::UrlAllowed(url, &why)) {
        out.error = why;
        return out;
    }
    const CurlLibrary& lib = Curl();
    if (!lib.error.empty()) {
        out.error = lib.error;
        return out;
    }
    CURL* curl = lib.easy_init();
    if (!curl) {
        out.error = "no web client";
        return out;
    }
    Transfer t;
    t.maxBytes = options.maxBytes;
    lib.easy_setopt(curl, CURLOPT_URL, url.c_str());
    lib.easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect could lead to an address UrlAllowed never saw, so a 3xx answer is returned as it
    // is. The option takes a long through a variadic call, hence the L suffixes.
    lib.easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps libcurl from using signals for time-outs, which are unsuitable in a program with
    // several threads.
    lib.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    lib.easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    lib.easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Seconds to milliseconds: 2.5 becomes 2500. The destructor waits for running requests, so
    // this also bounds how long it can block.
    lib.easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout * 1000.0));
    lib.easy_setopt(curl, CURLOPT_WRITEFUNCTION, &OnData);
    lib.easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    if (form) {
        lib.easy_setopt(curl, CURLOPT_POST, 1L);
        // libcurl keeps this pointer without copying the text, so form must outlive easy_perform;
        // the worker's captured body does.
        lib.easy_setopt(curl, CURLOPT_POSTFIELDS, form->c_str());
        lib.easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(form->size()));
    }
    const CURLcode code = lib.easy_perform(curl);
    long status = 0;
    lib.easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    lib.easy_cleanup(curl);
    out.status = static_cast<int>(status);
    if (t.tooLarge)
        out.error = "answer longer than " + std::to_string(options.maxBytes) + " bytes";
    else if (code != CURLE_OK)
        out.error = lib.easy_strerror(code);
    if (out.error.empty()) out.body = std::move(t.body);
    return out;
}

bool Unreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~';
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Undoes form encoding: "a%20b+c" becomes "a b c". A percent sign without two hex digits after it
// is kept as plain text.
std::string Decode(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out += ' ';
        } else if (s[i] == '%' && i + 2 < s.size() && Hex(s[i + 1]) >= 0 && Hex(s[i + 2]) >= 0) {
            out += static_cast<char>(Hex(s[i + 1]) * 16 + Hex(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

}  // namespace

struct WebClient::Impl {
    struct Worker {
        std::thread thread;
        // Shared by the worker and this entry, so the worker can set it without holding Impl.
        std::shared_ptr<std::atomic<bool>> finished;
    };
    // Guards threads; alive is atomic because workers read it without this lock.
    std::mutex lock;
    std::vector<Worker> threads;
    std::atomic<bool> alive{true};
    int pending = 0;  // main thread
};

WebClient::WebClient() : impl_(std::make_shared<Impl>()) {}

WebClient::~WebClient() {
    // Cleared before the joins, so a request that ends from now on posts nothing, and callbacks
    // already queued return without calling done.
    impl_->alive = false;
    std::vector<Impl::Worker> threads;
    {
        std::lock_guard<std::mutex> g(impl_->lock);
        threads.swap(impl_->threads);
    }
    // Each request ends within its time-out.
    for (Impl::Worker& w : threads)
        if (w.thread.joinable()) w.thread.join();
}

std::string WebClient::FormEncode(const Fields& fields) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    auto put = [&](const std::string& s) {
        // The unsigned type matters: a negative char would give a negative index into digits. Byte
        // 0xE9 becomes "%E9".
        for (unsigned char c : s) {
            if (Unreserved(c)) {
                out += static_cast<char>(c);
            } else {
                out += '%';
                out += digits[c >> 4];
                out += digits[c & 15];
            }
        }
    };
    for (const auto& [name, value] : fields) {
        // The '=' is written even for an empty name, so out is empty only before the first field.
        if (!out.empty()) out += '&';
        put(name);
        out += '=';
        put(value);
    }
    return out;
}

// Splits at '&', then at the first '=': "a=1=2&b" gives a with "1=2" and b with an empty value. An
// empty body gives no fields, but a trailing '&' adds a pair of empty strings.
WebClient::Fields WebClient::FormDecode(const std::string& body) {
    Fields out;
    std::size_t start = 0;
    while (start <= body.size() && !body.empty()) {
        std::size_t end = body.find('&', start);
        if (end == std::string::npos) end = body.size();
        const std::string pair = body.substr(start, end - start);
        const std::size_t eq = pair.find('=');
        out.emplace_back(Decode(pair.substr(0, eq)),
                         eq == std::string::npos ? "" : Decode(pair.substr(eq + 1)));
        start = end + 1;
        if (end == body.size()) break;
    }
    return out;
}

bool WebClient::UrlAllowed(const std::string& url, std::string* why) {
    auto fail = [&](const std::string& text) {
        if (why) *why = text + ": " + url.substr(0, 200);
        return false;
    };
    std::string rest;
    bool secure = false;
    if (url.rfind("https://", 0) == 0) {
        secure = true;
        rest = url.substr(8);
    } else if (url.rfind("http://", 0) == 0) {
        rest = url.substr(7);
    } else {
        return fail("not an http or https address");
    }
    std::string host = rest.substr(0, rest.find_first_of("/?#"));
    if (host.find('@') != std::string::npos) return fail("an address with a user part");
    // "[::1]:8080" gives "::1"; without a closing bracket the host becomes empty and is refused
    // below.
    if (host.rfind('[', 0) == 0)
        host = host.substr(1, host.find(']') == std::string::npos ? 0 : host.find(']') - 1);
    else
        host = host.substr(0, host.find(':'));
    if (host.empty()) return fail("an address without a host");
    if (secure) return true;
    if (host == "127.0.0.1" || host == "localhost" || host == "::1") return true;
    return fail("plain http only to this machine");
}

void WebClient::PostForm(const std::string& url, const Fields& fields, Done done, WebRequestOptions options) {
    const std::string form = FormEncode(fields);
    Start(url, &form, std::move(done), std::move(options));
}

void WebClient::Get(const std::string& url, Done done, WebRequestOptions options) {
    Start(url, nullptr, std::move(done), std::move(options));
}

int WebClient::Pending() const {
    return impl_->pending;
}

// Call on the main thread, since pending is not guarded. done arrives through options.post even
// when the request fails at once, and the count stays raised until that callback runs.
void WebClient::Start(const std::string& url, const std::string* form, Done done, WebRequestOptions options) {
    if (!options.post) options.post = [](std::function<void()> fn) { Application::Post(std::move(fn)); };
    ++impl_->pending;
    std::weak_ptr<Impl> weak = impl_;
    std::optional<std::string> body;
    // PostForm's string is gone when it returns, so the worker needs a copy of its own.
    if (form) body = *form;
    std::lock_guard<std::mutex> g(impl_->lock);
    // Requests that ended leave their threads to be joined here.
    std::erase_if(impl_->threads, [](Impl::Worker& w) {
        // The flag is set as the worker's last step, so joining a finished one hardly waits.
        if (!*w.finished) return false;
        if (w.thread.joinable()) w.thread.join();
        return true;
    });
    auto finished = std::make_shared<std::atomic<bool>>(false);
    std::thread worker([weak, url, body, finished, done = std::move(done), options = std::move(options)] {
        WebResponse r = Perform(url, body ? &*body : nullptr, options);
        bool alive = false;
        // The destructor joins this thread before it releases Impl, so this short-lived reference
        // is not the last one.
        if (auto self = weak.lock()) alive = self->alive;
        if (alive)
            options.post([weak, done, r = std::move(r)] {
                // Checked again because the client may have been destroyed while the callback was
                // queued.
                auto self = weak.lock();
                if (!self || !self->alive) return;
                // Lowered before done runs, so Pending called from inside done no longer counts
                // this request.
                --self->pending;
                if (done) done(r);
            });
        *finished = true;
    });
    impl_->threads.push_back({std::move(worker), finished});
}

}  // namespace engine::net
