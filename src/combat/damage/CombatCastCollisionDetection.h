/*
 * Adds two hit events to the plain detection, with helpers that subscribe and unsubscribe by key.
 * The helpers detach what Add returns, so no handle is kept and a Remove with the same key is what
 * ends the subscription.
 */
#pragma once
#include <vector>

#include "combat/damage/CombatCollisionDetection.h"
#include "combat/damage/CombatCollisionHit.h"
#include "platform/engine/Event.h"

namespace CombatConstructionSystem {

// A detection that reports hit records: each chosen hit, then the whole list of one detection.
class CombatCastCollisionDetection : public CombatCollisionDetection {
public:
    Engine::Event<const CombatCollisionHit&> HitDetected;
    // The permanent check reads the integer as the number of leading list entries that count.
    Engine::Event<const std::vector<CombatCollisionHit>&, int32_t> HitsDetected;

    void AddHitDetected(const Engine::EventKey& k, std::function<void(const CombatCollisionHit&)> h) {
        HitDetected.Add(k, std::move(h)).Detach();
    }
    void RemoveHitDetected(const Engine::EventKey& k) { HitDetected.Remove(k); }
    void AddHitsDetected(const Engine::EventKey& k,
                         std::function<void(const std::vector<CombatCollisionHit>&, int32_t)> h) {
        HitsDetected.Add(k, std::move(h)).Detach();
    }
    void RemoveHitsDetected(const Engine::EventKey& k) { HitsDetected.Remove(k); }
};

}  // namespace CombatConstructionSystem
