/*
 * Turns a mark count into a float that other combat components can read, counting on the
 * configured target or, with no getter set, on the unit itself.
 */
#pragma once
#include <string>

#include "combat/CombatClamper.h"
#include "combat/CombatDamageableGetter.h"
#include "combat/CombatUnit.h"
#include "combat/CombatValueGetter.h"
#include "combat/marks/CombatEffectMarksController.h"
#include "combat/marks/CombatMarkCount.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// The number of marks of a name on a damageable, clamped; 0 unclamped when it has no marks.
class CombatCountMarksGetter : public CombatValueGetter {
public:
    std::string markType;
    CombatClamper _clamper;
    Engine::Ref<CombatDamageableGetter> _damageable;

    static void Register(Engine::ComponentRegistry& registry);

    float Get() override {
        IDamageable* d = _damageable ? _damageable->Get() : dynamic_cast<IDamageable*>(GetCombatUnit());
        auto* marks = CombatEffectMarksController::Instance();
        // A target that has only marks of other names passes this test, and its count then still
        // goes through the clamper.
        if (!d || !marks || marks->GetMarks(d).empty()) return 0;
        // No dealer is passed and the own-marks filter is off, so the count is not tied to this
        // unit's marks.
        return _clamper.Clamp(static_cast<float>(CombatMarkCount::Count(d, nullptr, false, markType)));
    }
};

}  // namespace CombatConstructionSystem
