#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Json.h"

namespace Quillory {

using SocketPayload = std::shared_ptr<Engine::Json>;
using SocketAttachments = std::vector<std::vector<uint8_t>>;

// A handler of server data: the received dictionary (or null), the request sent with the same
// req_id (or null) and the packet's binary attachments. Copies share one identity, by which a
// registry finds and removes it.
class WebSocketCallback {
public:
    using Fn = std::function<void(const Engine::Json* data, const SocketPayload& request,
                                  const SocketAttachments& attachments)>;

    WebSocketCallback() = default;
    WebSocketCallback(Fn fn) : fn_(fn ? std::make_shared<const Fn>(std::move(fn)) : nullptr) {}

    explicit operator bool() const { return fn_ != nullptr; }
    bool operator==(const WebSocketCallback& other) const { return fn_ == other.fn_; }
    void operator()(const Engine::Json* data, const SocketPayload& request, const SocketAttachments& attachments) const {
        if (fn_) (*fn_)(data, request, attachments);
    }

private:
    std::shared_ptr<const Fn> fn_;
};

}  // namespace Quillory
