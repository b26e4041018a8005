#pragma once
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/realtime/IRemoteCallReceiver.h"
#include "platform/ui/TouchReceiver.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// A click destroys this networked object, directly or by a kept remote call to every player. A
// received destroy call is obeyed only from the object's owner or the room owner.
class OnClickDestroy : public Engine::Behaviour, public Gui::TouchReceiver, public Realtime::IRemoteCallReceiver {
public:
    static void Register(Engine::ComponentRegistry& registry);

    bool DestroyByRpc = false;

    void OnClick() override;
    bool OnEventFired(uint8_t code, const Realtime::RealtimeArgs& args) override;
};

}  // namespace Quillory::UI
