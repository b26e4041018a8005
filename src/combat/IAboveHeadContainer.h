#pragma once
#include <string>

namespace CombatConstructionSystem {

class IAboveHeadKillShotBar;
class IAboveHeadProgressBar;
class IDamageable;

// The above-head interface of a player or a damageable, as the kit sees it; the container stores
// itself in its player's unit when it attaches.
class IAboveHeadContainer {
public:
    virtual ~IAboveHeadContainer() = default;
    virtual IDamageable* Damageable() const = 0;
    // None when the container has no bar of that id.
    virtual IAboveHeadProgressBar* GetProgressBar(const std::string& barId) = 0;
    virtual IAboveHeadKillShotBar* KillShotBar() = 0;
    // The arrow over the local player at the start of a match; containers without one ignore it.
    virtual void ShowStartArrow(bool) {}
};

}  // namespace CombatConstructionSystem
