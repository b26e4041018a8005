#pragma once
#include "platform/engine/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

// Marks the battle-royale zone's own object: the zone activates it when the stages start and
// scales it with the zone, which is what the zone's radius reads.
class KillZoneCollideDetector : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::Match
