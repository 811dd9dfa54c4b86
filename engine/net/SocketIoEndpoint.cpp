/*
 * Turns a server address into scheme, host, port and path, and builds the connection strings back
 * out of those parts. Parse cuts the text into scheme, authority and path, then splits the
 * authority, and stops at the first problem with a message. Its result is normalised: lower-case
 * host without brackets, decimal port, path ending in a slash. The other methods rely on that form
 * and check nothing themselves.
 */
#include "engine/net/SocketIoEndpoint.h"

#include <algorithm>
#include <cctype>

namespace engine::net {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

// The colon is allowed because an IPv6 host arrives with its brackets already removed. '@' and '?'
// are refused, so a user part, or a query straight after the host, fails here.
bool ValidHost(std::string_view host) {
    if (host.empty() || host.size() > 253) return false;
    return std::all_of(host.begin(), host.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '-' || c == ':' || c == '_';
    });
}

bool PlainPathChar(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
}

}  // namespace

std::optional<SocketIoEndpoint> SocketIoEndpoint::Parse(std::string_view url, std::string* error) {
    SocketIoEndpoint ep;
    auto sep = url.find("://");
    if (sep == std::string_view::npos) {
        Fail(error, "'" + std::string(url) + "' has no scheme (ws:// or wss://)");
        return std::nullopt;
    }
    std::string scheme = Lower(url.substr(0, sep));
    if (scheme == "ws" || scheme == "http") {
        ep.secure = false;
    } else if (scheme == "wss" || scheme == "https") {
        ep.secure = true;
    } else {
        Fail(error, "unknown scheme '" + scheme + "' (ws:// or wss://)");
        return std::nullopt;
    }
    std::string_view rest = url.substr(sep + 3);
    auto slash = rest.find('/');
    // Without a slash this takes the whole rest, and the default path stays.
    std::string_view authority = rest.substr(0, slash);
    if (slash != std::string_view::npos) {
        std::string_view path = rest.substr(slash);
        if (path.find_first_of("?#") != std::string_view::npos) {
            Fail(error, "the address must not carry a query or fragment");
            return std::nullopt;
        }
        // The path goes into the request line as it is: nothing that needs escaping.
        if (!std::all_of(path.begin(), path.end(), PlainPathChar)) {
            Fail(error, "the path holds a character that is not a letter, digit or one of -._~/");
            return std::nullopt;
        }
        // A bare "/" keeps the default path, while "/chat" becomes "/chat/"; Target appends its
        // query right after that slash.
        if (path != "/") ep.path = std::string(path);
        if (ep.path.back() != '/') ep.path += '/';
    }
    std::string_view host = authority;
    std::string_view port;
    if (!authority.empty() && authority.front() == '[') {
        auto close = authority.find(']');
        if (close == std::string_view::npos) {
            Fail(error, "unclosed '[' in the host");
            return std::nullopt;
        }
        // For "[::1]:8080" close is 4, so the host is the 3 characters "::1" and after is ":8080".
        host = authority.substr(1, close - 1);
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') {
                Fail(error, "unexpected text after the host");
                return std::nullopt;
            }
            port = after.substr(1);
        }
    } else if (auto colon = authority.rfind(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
        // The split was at the last colon, so another one left in the host means an IPv6 address
        // without brackets, whose port cannot be told apart.
        if (host.find(':') != std::string_view::npos) {
            Fail(error, "an IPv6 host goes in brackets ([::1])");
            return std::nullopt;
        }
    }
    if (!ValidHost(host)) {
        Fail(error, "'" + std::string(host) + "' is not a host name");
        return std::nullopt;
    }
    ep.host = Lower(host);
    // A trailing colon with nothing after it, as in "host:", also gets the default.
    if (port.empty()) {
        ep.port = ep.secure ? "443" : "80";
    } else {
        int value = 0;
        for (char c : port) {
            // Testing value before it grows keeps it at 655359 or less, so a long run of digits
            // cannot overflow the int. 70000 leaves the loop and fails the range check below.
            if (!std::isdigit(static_cast<unsigned char>(c)) || value > 65535) {
                Fail(error, "'" + std::string(port) + "' is not a port number");
                return std::nullopt;
            }
            value = value * 10 + (c - '0');
        }
        if (value < 1 || value > 65535) {
            Fail(error, "'" + std::string(port) + "' is not a port number");
            return std::nullopt;
        }
        // Printing the number again drops leading zeros: "0080" becomes "80".
        ep.port = std::to_string(value);
    }
    return ep;
}

std::string SocketIoEndpoint::Url() const {
    // Parse removed the brackets, so a host with a colon gets them back to keep the port
    // separable.
    std::string h = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    return std::string(secure ? "wss://" : "ws://") + h + ":" + port + path;
}

bool SocketIoEndpoint::IsLoopback() const {
    return host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0;
}

std::string SocketIoEndpoint::Target() const {
    return path + "?EIO=4&transport=websocket";
}

}  // namespace engine::net
