#pragma once
#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// The button of the match's realtime reconnect window that gives up and goes to the lobby.
class InterruptReconnectButton : public Engine::Behaviour {
public:
    struct Hooks {
        // Disconnects from the realtime service and forgets its room and connect routine (the
        // match connection sets it).
        std::function<void()> abandonRealtime;
    };

    Engine::Ref<Engine::GameObject> reconnectWindow;

    static void Register(Engine::ComponentRegistry& registry);
    static Hooks& GetHooks();

    void OnClick();
};

}  // namespace Quillory::UI
