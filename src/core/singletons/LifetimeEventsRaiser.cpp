/*
 * Creates the pause relay on demand and returns the same component while it lives. The reference
 * is kept in per-world statics, and a new object is made if it is empty. Callers must allow for
 * null, since a failed creation is logged rather than thrown.
 */
#include "core/singletons/LifetimeEventsRaiser.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Infrastructure::WebSocket {

LifetimeEventsRaiser* LifetimeEventsRaiser::Instance() {
    auto& w = Engine::World::Current();
    auto& s = w.Statics<LifetimeEventsRaiser>();
    if (s.instance) return s.instance.Get();
    try {
        auto* go = Engine::GameObject::Create("LifetimeEventsRaiser");
        s.instance = go->AddComponent<LifetimeEventsRaiser>();
        // Keeps the object across scene loads, so handlers added to it are not lost with the
        // scene.
        w.DontDestroyOnLoad(go);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("[Hollwyke] LifetimeEventsRaiser: Instance exception: ") +
                                Engine::Debug::Describe(e));
    }
    return s.instance.Get();
}

}  // namespace Infrastructure::WebSocket
