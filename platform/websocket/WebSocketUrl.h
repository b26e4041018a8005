#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// A parsed ws:// or wss:// address.
struct WebSocketUrl {
    bool secure = false;
    std::string host;
    uint16_t port = 0;
    std::string path = "/";  // path of the address, "/" when empty
    std::string query;       // without the "?"

    // Accepts only ws and wss with a host and an optional valid port; none for anything else.
    static std::optional<WebSocketUrl> Parse(std::string_view text);
    std::string HostHeader() const;
};

}  // namespace Engine
