#include "platform/websocket/SocketIoNamespace.h"

#include "platform/engine/Debug.h"
#include "platform/websocket/SocketIoManager.h"

namespace Engine {

namespace {
// A handler's failure is logged and never reaches the connection.
template <class F>
void Guarded(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("[SocketIO] ") + what + " handler failed: " + Debug::Describe(e));
    } catch (...) {
        Debug::LogError(std::string("[SocketIO] ") + what + " handler failed");
    }
}
}  // namespace

bool SocketIoNamespace::Emit(const std::string& event, const Json& argument, const std::vector<uint8_t>* attachment) {
    if (!open_ || !manager_.TransportIsOpen()) return false;
    SocketIoPacket p;
    p.nsp = name_;
    p.data = Json::array({event, argument});
    if (attachment) {
        p.type = SocketIoPacketType::BinaryEvent;
        p.attachmentCount = 1;
        p.data.push_back(Json{{"_placeholder", true}, {"num", 0}});
        p.attachments.push_back(*attachment);
    }
    manager_.Send(p);
    return true;
}

void SocketIoNamespace::Deliver(SocketIoPacket& packet) {
    auto it = handlers_.find(packet.EventName());
    if (it == handlers_.end()) return;
    // A copy: the handler may unbind itself or close the connection.
    EventHandler h = it->second;
    Guarded("event", [&] { h(packet); });
}

void SocketIoNamespace::Connected(const std::string& sid) {
    open_ = true;
    sid_ = sid;
}

void SocketIoNamespace::Disconnected(const std::string& reason, bool notify) {
    const bool was = open_;
    open_ = false;
    if (!was || !notify || !disconnect_) return;
    auto fn = disconnect_;
    Guarded("disconnect", [&] { fn(reason); });
}

void SocketIoNamespace::Error(const std::string& message) {
    if (!error_) return;
    auto fn = error_;
    Guarded("error", [&] { fn(message); });
}

}  // namespace Engine
