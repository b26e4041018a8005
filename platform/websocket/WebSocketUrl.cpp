/*
 * Splits a ws or wss address into scheme, host, port, path and query, and builds the Host header
 * back from those parts. Parse works from left to right on views into the input and returns none
 * at the first violation, so a caller gets a complete address or nothing. The parts are copied
 * into strings at the end of each step, so the result does not depend on the input's lifetime.
 * Parse stores an IPv6 host without its brackets, and HostHeader puts them back.
 */
#include "platform/websocket/WebSocketUrl.h"

#include <cctype>

namespace Engine {

namespace {
// Only `s` is lowered, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    }
    return true;
}
bool ValidHostChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_';
}
}  // namespace

std::optional<WebSocketUrl> WebSocketUrl::Parse(std::string_view text) {
    WebSocketUrl u;
    if (StartsWithNoCase(text, "wss://")) {
        u.secure = true;
        text.remove_prefix(6);
    } else if (StartsWithNoCase(text, "ws://")) {
        text.remove_prefix(5);
    } else {
        return std::nullopt;
    }
    // The authority also ends at "?" or "#", with no slash needed: "h:8443?x=1" gives the
    // authority "h:8443" and the rest "?x=1".
    const size_t end = text.find_first_of("/?#");
    std::string_view authority = text.substr(0, end);
    std::string_view rest = end == std::string_view::npos ? std::string_view() : text.substr(end);
    if (authority.find('@') != std::string_view::npos) return std::nullopt;  // no credentials in the address
    std::string_view portText;
    if (!authority.empty() && authority.front() == '[') {
        const size_t close = authority.find(']');
        // "[]" has its closing bracket at 1 and is refused as empty; "[::1]" has it at 4, which
        // leaves the three characters "::1" as the host.
        if (close == std::string_view::npos || close < 2) return std::nullopt;
        u.host = std::string(authority.substr(1, close - 1));
        for (char c : u.host) {
            if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.') return std::nullopt;
        }
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return std::nullopt;
            portText = after.substr(1);
            if (portText.empty()) return std::nullopt;
        }
    } else {
        // The split is at the first colon, so an IPv6 address without brackets is refused, by the
        // digit check or as an empty host.
        const size_t colon = authority.find(':');
        u.host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) {
            portText = authority.substr(colon + 1);
            if (portText.empty()) return std::nullopt;
        }
        for (char c : u.host) {
            if (!ValidHostChar(c)) return std::nullopt;
        }
    }
    if (u.host.empty()) return std::nullopt;
    if (!portText.empty()) {
        // Five digits keep `p` at 99999 or less, so it cannot overflow before the range check.
        // Leading zeros count: "00080" is port 80, "000080" is refused.
        if (portText.size() > 5) return std::nullopt;
        uint32_t p = 0;
        for (char c : portText) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
            p = p * 10 + static_cast<uint32_t>(c - '0');
        }
        if (p == 0 || p > 65535) return std::nullopt;
        u.port = static_cast<uint16_t>(p);
    } else {
        u.port = u.secure ? 443 : 80;
    }
    // The fragment goes first, so that a "?" inside it does not start a query: "/a#b?c" gives the
    // path "/a" and no query.
    const size_t hash = rest.find('#');
    if (hash != std::string_view::npos) rest = rest.substr(0, hash);
    const size_t q = rest.find('?');
    std::string_view path = rest.substr(0, q);
    u.path = path.empty() ? "/" : std::string(path);
    if (q != std::string_view::npos) u.query = std::string(rest.substr(q + 1));
    // A space or line break would split the HTTP request line. The unsigned cast keeps bytes from
    // 0x80 up out of the control range, so they pass.
    for (char c : u.path + u.query) {
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return std::nullopt;
    }
    return u;
}

std::string WebSocketUrl::HostHeader() const {
    const bool v6 = host.find(':') != std::string::npos;
    std::string h = v6 ? "[" + host + "]" : host;
    // The port is left out only when it is the scheme's own: a secure address on 443 gives "h", on
    // 80 it gives "h:80".
    const bool defaultPort = secure ? port == 443 : port == 80;
    if (!defaultPort) h += ":" + std::to_string(port);
    return h;
}

}  // namespace Engine
