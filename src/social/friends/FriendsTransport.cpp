/*
 * Carries friends requests to the web socket client, and answers not ready, id -1 or nothing at
 * all when there is no client. The client is looked up on each call, not stored, so the transport
 * holds no pointer that could go stale.
 */
#include "social/friends/FriendsTransport.h"

#include "net/WebSocketManager.h"
#include "platform/engine/World.h"

namespace Quillory::Friends {

namespace {

class SocketTransport : public FriendsTransport {
public:
    bool IsReady() override {
        auto* socket = WebSocketManager::Instance();
        return socket && socket->IsReady();
    }
    int32_t Send(const std::string& event, Engine::Json payload) override {
        auto* socket = WebSocketManager::Instance();
        return socket ? socket->Send(event, std::make_shared<Engine::Json>(std::move(payload))) : -1;
    }
    void Subscribe(const std::string& topic, Engine::Json payload) override {
        if (auto* socket = WebSocketManager::Instance())
            (void)socket->Subscribe(topic, std::make_shared<Engine::Json>(std::move(payload)));
    }
    void Unsubscribe(const std::string& topic, Engine::Json payload) override {
        if (auto* socket = WebSocketManager::Instance())
            (void)socket->Unsubscribe(topic, std::make_shared<Engine::Json>(std::move(payload)));
    }
};

}  // namespace

FriendsTransport& FriendsTransport::Get() {
    auto& s = Engine::World::Current().Statics<FriendsTransport>();
    if (!s.current) s.current = std::make_unique<SocketTransport>();
    return *s.current;
}

// Destroys the previous transport, so a reference from Get must not be kept across this call.
// Passing null brings the socket transport back at the next Get.
void FriendsTransport::Set(std::unique_ptr<FriendsTransport> transport) {
    Engine::World::Current().Statics<FriendsTransport>().current = std::move(transport);
}

}  // namespace Quillory::Friends
