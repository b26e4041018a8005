#pragma once
#include "platform/engine/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// The lobby's warning, shown exactly while the player is not signed in to the platform.
class NotAuthnticatedWarningInLobby : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }
    void Refresh();

    bool warningShown = false;
};

}  // namespace Quillory::UI
