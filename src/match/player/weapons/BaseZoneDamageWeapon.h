#pragma once
#include "match/player/weapons/BaseWeapon.h"

namespace Quillory::Match {

// An instant-damage weapon that tells of every target it hits.
class BaseZoneDamageWeapon : public BaseWeapon {
  public:
    Engine::Event<ITargetable*> HitEvent;

  protected:
    // Damage over time of the zone kinds belongs to the dots controller; only the event is raised here.
    virtual void OnTargetHit(ITargetable* target) { HitEvent.Raise(target); }
};

}  // namespace Quillory::Match
