#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/realtime/RealtimeCallbacks.h"

namespace Engine {
class ComponentRegistry;
class World;
}

namespace Quillory::Match {

// Turns the thirty connection callbacks of the world's realtime client into thirty per-world
// events (the same slots and argument lists), so any class can listen without holding a table.
// Until the component exists in the world, no callback reaches a listener.
class PhotonEventsHandler : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    using Events = Realtime::RealtimeCallbacks;
    struct Statics {
        Events events;
        // The live handlers of the world: the client's callbacks are forwarded once while any lives
        // (a persistent handler and a match scene's own would otherwise raise every event twice).
        int32_t live = 0;
        std::vector<std::function<void()>> unsubscribe;
    };

    // The events of the current world.
    static Events& Get();
    static Events& Of(Engine::World& world);

    // A handler added twice is called twice; removing by key takes away the last one.
    template <class... A, class Fn>
    static void AddHandler(Engine::Event<A...> Events::*slot, const Engine::EventKey& key, Fn fn) {
        (Get().*slot).Add(key, std::move(fn)).Detach();
    }
    template <class... A>
    static bool RemoveHandler(Engine::Event<A...> Events::*slot, const Engine::EventKey& key) {
        return (Get().*slot).Remove(key);
    }

    void Awake() override;
    void OnDestroy() override;

private:
    template <class... A>
    void Forward(Engine::Event<A...> Events::*slot);

    bool counted_ = false;
};

}  // namespace Quillory::Match
