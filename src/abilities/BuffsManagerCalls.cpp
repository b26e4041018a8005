/*
 * Links the buffs manager's per-world state to the networked object this component sits on: the
 * view is stored on waking, and received calls go straight to the manager.
 */
#include "abilities/BuffsManagerCalls.h"

#include "abilities/BuffsManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/realtime/RealtimeView.h"

namespace Quillory::Abilities {

void BuffsManagerCalls::Register(Engine::ComponentRegistry& registry) {
    registry.Register<BuffsManagerCalls>("BuffsManagerCalls");
}

void BuffsManagerCalls::Awake() {
    world()->Statics<BuffsManager>().view = gameObject()->GetComponent<Realtime::RealtimeView>();
}

void BuffsManagerCalls::OnDestroy() {
    auto& s = world()->Statics<BuffsManager>();
    // Clears the view only while it is still this object's own, so one stored since by another
    // object stays in place.
    if (s.view.Get() == gameObject()->GetComponent<Realtime::RealtimeView>()) s.view.Reset();
}

bool BuffsManagerCalls::OnEventFired(uint8_t code, const Realtime::RealtimeArgs& args) {
    return BuffsManager::Of(*world()).OnEventFired(code, args);
}

}  // namespace Quillory::Abilities
