#pragma once
#include "platform/engine/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

// Marks a collider as grass for the cutter controllers' tint.
class GrassController : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::Match
