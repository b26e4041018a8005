#pragma once
#include "matchbase/ICombatZoneWeaponHits.h"
#include "match/player/weapons/BaseWeapon.h"

namespace Quillory::Match {

// An instant-damage weapon that tells of every target it hits.
class BaseZoneDamageWeapon : public BaseWeapon, public CombatConstructionSystem::ICombatZoneWeaponHits {
  public:
    Engine::Event<ITargetable*> HitEvent;

    void AddHit(const Engine::EventKey& key, std::function<void(ITargetable*)> handler) override {
        HitEvent.Add(key, std::move(handler)).Detach();
    }
    void RemoveHit(const Engine::EventKey& key) override { HitEvent.Remove(key); }

  protected:
    // Damage over time of the zone kinds belongs to the dots controller; only the event is raised here.
    virtual void OnTargetHit(ITargetable* target) { HitEvent.Raise(target); }
};

}  // namespace Quillory::Match
