#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine::net {

// The outcome of one web request: the HTTP status (0 when no answer came),
// the body (at most the request's byte bound), and the error text of a
// transport failure, a refused address or an oversized answer.
struct WebResponse {
    int status = 0;
    std::string body;
    std::string error;
    bool Ok() const { return error.empty() && status >= 200 && status < 300; }
};

struct WebRequestOptions {
    double timeout = 15.0;               // seconds for the whole request
    std::size_t maxBytes = 1024 * 1024;  // a longer answer fails
    // Where the callback runs; default engine::Application::Post (the main thread).
    std::function<void(std::function<void()>)> post;
};

// HTTP requests through libcurl, each on a thread of its own; the answer is
// posted to the main thread, as the socket client's callbacks are. Plain
// http:// is taken only to this machine (https:// anywhere, with the peer
// and host checked). A client destroyed first drops the answers still due.
class WebClient {
  public:
    using Done = std::function<void(const WebResponse&)>;
    using Fields = std::vector<std::pair<std::string, std::string>>;

    WebClient();
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // "a=b&c=d" with every name and value percent-encoded.
    static std::string FormEncode(const Fields& fields);
    // The inverse (tests, the local server's view): nullopt-free, bad escapes kept as they are.
    static Fields FormDecode(const std::string& body);
    // https:// to any host, http:// only to a loopback host; false with why.
    static bool UrlAllowed(const std::string& url, std::string* why);

    // Posts the form (application/x-www-form-urlencoded).
    void PostForm(const std::string& url, const Fields& fields, Done done, WebRequestOptions options = {});
    void Get(const std::string& url, Done done, WebRequestOptions options = {});

    // Requests started and not yet answered on the main thread.
    int Pending() const;

  private:
    struct Impl;
    void Start(const std::string& url, const std::string* form, Done done, WebRequestOptions options);
    std::shared_ptr<Impl> impl_;
};

}  // namespace engine::net
