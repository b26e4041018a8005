#pragma once
#include <vector>

#include "platform/engine/Event.h"

namespace Quillory::Match {

// What the reload bar reads of a character's ammunition: the slot fills and their changes. The
// character's ammunition controller provides it, from the layer above the bar.
class IAmmoSlots {
public:
    virtual ~IAmmoSlots() = default;
    virtual const std::vector<float>& Slots() const = 0;
    virtual float ShotCost() const = 0;
    virtual bool IsBlocked() const = 0;
    // Raised with the fills, the shot cost and whether recharging blocks shots.
    virtual Engine::Event<const std::vector<float>&, float, bool>& SlotsChangedEvent() = 0;
    // Raised when a shot is refused for lack of ammunition.
    virtual Engine::Event<>& OutOfAmmoEvent() = 0;
};

}  // namespace Quillory::Match
