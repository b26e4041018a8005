#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "net/WebSocketCallback.h"

namespace Quillory {

// The persistent handlers of server events, by event name, per world. A name's list is made on its
// first registration and kept; a callback is listed at most once per name.
class WebSocketCallbacks {
public:
    struct Entry {
        WebSocketCallback callback;
        bool removed = false;
    };
    struct Statics {
        std::unordered_map<std::string, std::vector<Entry>> Table;
        int32_t firing = 0;
        bool dirty = false;
    };

    // Moves the callback to the end of the name's list (adding it when absent).
    static void AddCallback(const std::string& eventName, const WebSocketCallback& callback);
    static void RemoveCallback(const std::string& eventName, const WebSocketCallback& callback);
    // Calls the name's callbacks in order; a name outside the event table fires "unknown". Callbacks
    // added while firing run in the same call; removed ones are skipped.
    static void Fire(std::string_view eventName, const Engine::Json* data, const SocketPayload& request,
                     const SocketAttachments& attachments);
    // Live callbacks of the name.
    static size_t Count(const std::string& eventName);

private:
    static Statics& S();
    static void Compact();
};

}  // namespace Quillory
