#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/realtime/IRemoteCallReceiver.h"
#include "platform/realtime/RealtimeView.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Hud {

// Across the room: who watches whom (a count per watched player) and the likes spectators send.
class SpectatorController : public Engine::Behaviour, public Realtime::IRemoteCallReceiver {
public:
    static void Register(Engine::ComponentRegistry& registry);
    // A sender's likes shown at most this often; a flood of likes is dropped, not queued.
    static constexpr double kLikeSpacingSeconds = 0.2;

    struct Statics {
        Engine::Ref<SpectatorController> instance;
    };
    static SpectatorController* Instance();

    Engine::Ref<Realtime::RealtimeView> photonView;

    void SendSpectating(const std::string& newTargetId, const std::string& previousTargetId);
    void SendLike(const std::string& playerId);
    // The watcher (an actor) watches `newId` from now on, nobody when empty; its earlier watch ends.
    void ApplySpectateChange(int32_t watcher, const std::string& newId);
    int32_t GetSpectatorsCount(const std::string& playerId) const;

    void AddLikeReceivedHandler(const Engine::EventKey& key, std::function<void(const std::string&)> fn);
    void RemoveLikeReceivedHandler(const Engine::EventKey& key);
    void AddSpectatorsCountChangedHandler(const Engine::EventKey& key, std::function<void(const std::string&, int32_t)> fn);
    void RemoveSpectatorsCountChangedHandler(const Engine::EventKey& key);

    void Awake() override;
    void OnDestroy() override;
    bool OnEventFired(uint8_t code, const Realtime::RealtimeArgs& args) override;

private:
    bool LikeAllowed(int32_t sender);
    Engine::Event<const std::string&> likeReceived_;
    Engine::Event<const std::string&, int32_t> countChanged_;
    std::unordered_map<std::string, int32_t> counts_;
    std::unordered_map<int32_t, std::string> watching_;  // by watcher actor
    std::unordered_map<int32_t, double> lastLike_;
};

}  // namespace Quillory::Hud
