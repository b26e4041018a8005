/*
 * Holds one target between a Store and later reads, and is itself a target getter, so it fits
 * wherever one is referenced.
 */
#pragma once
#include "combat/damage/CombatTargetGetter.h"
#include "combat/damage/TargetableRef.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// A stored target.
class CombatTargetContainer : public CombatTargetGetter {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Quillory::Match::ITargetable* Get() override { return stored.Get(); }
    void Store(Quillory::Match::ITargetable* t) { stored = TargetableRef(t); }

private:
    // Weak, so a stored target that is destroyed later reads as null.
    TargetableRef stored;
};

}  // namespace CombatConstructionSystem
