#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/realtime/IRemoteCallReceiver.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Abilities {

// The buffs manager's networked object: gives the manager its view on waking and hands it the
// buff calls that reach the view.
class BuffsManagerCalls : public Engine::Behaviour, public Realtime::IRemoteCallReceiver {
public:
    void Awake() override;
    void OnDestroy() override;
    bool OnEventFired(uint8_t code, const Realtime::RealtimeArgs& args) override;

    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::Abilities
