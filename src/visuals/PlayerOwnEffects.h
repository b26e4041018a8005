#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "visuals/PlayerEffectPoolItem.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// A character's own effect templates; each replaces the shower's default of its type.
class PlayerSpecificEffects : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    std::vector<PlayerEffectPoolItem> listSpecificEffects;
};

}  // namespace Quillory
