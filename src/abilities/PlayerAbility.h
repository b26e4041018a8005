#pragma once
#include <functional>
#include <string>

#include "platform/engine/Behaviour.h"

namespace CombatConstructionSystem {
class IDamageDealer;
}

namespace Quillory::Abilities {

// One ability of a player: its owner, its last start time and its deactivation. The abilities
// controller fills the owner and the hooks.
class PlayerAbility : public Engine::Behaviour {
public:
    std::string abilityName;
    CombatConstructionSystem::IDamageDealer* owner = nullptr;
    // Whether the owner is the local human player.
    bool ownerIsLocalPlayer = false;
    float startTime = 0;
    bool active = false;
    std::function<void()> onDeactivate;

    bool IsMine() const;
    void Deactivate() {
        active = false;
        if (onDeactivate) onDeactivate();
    }
};

}  // namespace Quillory::Abilities
