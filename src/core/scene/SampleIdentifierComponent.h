#pragma once
#include <cstdint>

#include "platform/engine/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace Core {

// Carries a sample identifier set in the scene.
class SampleIdentifierComponent : public Engine::Behaviour {
public:
    int32_t _identifierComponent = -1;

    static void Register(Engine::ComponentRegistry& registry);
    int32_t Identifier() const { return _identifierComponent; }
};

}  // namespace Core
