#pragma once
#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// In the lobby: asks for the progress choice whenever the bound account differs from the own one.
class ProgressChooseInLobby : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    struct Statics {
        // Switches to the bound account (the sign-in's credentials); set by the composition.
        std::function<void()> switchToBoundAccount;
        // The lobby controller's transform, the window's parent.
        std::function<Engine::Transform*()> parent;
    };
    static Statics& S();

    void OnEnable() override;

private:
    Engine::Routine Poll();
};

}  // namespace Quillory
