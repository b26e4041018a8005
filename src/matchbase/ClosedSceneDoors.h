#pragma once
#include <vector>

#include "platform/engine/Ref.h"

namespace Engine {
class Component;
}

namespace Quillory::Match {

// The scene's doors that are closed at the moment, in the order they closed. The trap system
// keeps it (its door traps live above this layer); the combat kit and the bots only read it.
class ClosedSceneDoors {
public:
    struct Statics {
        std::vector<Engine::Ref<Engine::Component>> doors;
    };
    // Doors still alive.
    static std::vector<Engine::Component*> Doors();
    static void SetClosed(Engine::Component& door, bool closed);
};

}  // namespace Quillory::Match
