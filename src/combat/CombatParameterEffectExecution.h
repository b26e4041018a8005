/*
 * Declares the execution that applies a named effect to its unit and remembers the entries it
 * created. Those entries are shared with the unit's modifiers, which may drop them on expiry
 * before a reset does.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "combat/CombatExecution.h"
#include "combat/CombatParameter.h"
#include "combat/CombatParameterEffectEntry.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

class CombatDamageableGetter;
struct CombatParameterEffect;

enum class EffectMergeType : int32_t { Multiplication = 0, Additive = 1 };

// Registers a catalogue effect on its unit each run; stopping it removes what it registered.
class CombatParameterEffectExecution : public CombatExecution {
public:
    // Kept per world; the last source id handed out there.
    struct Statics {
        int32_t lastSourceId = 0;
    };

    Engine::Ref<CombatDamageableGetter> damageableGetter;
    std::string effectName;
    CombatParameter modificator{"Modificator", 1};
    // Copied into the entry as its duration: zero expires on the next expiry pass, and a negative
    // value lasts until reset.
    float activeTime = 0.5f;
    EffectMergeType mergeType = EffectMergeType::Multiplication;
    int32_t maxActiveEffectsCount = -1;
    float minExecutionDelay = 0;

    static void Register(Engine::ComponentRegistry& registry);

    void Bind(CombatUnit* unit, CombatEntity* entity) override;
    int32_t SourceId();
    // Counts entries added since the last reset, including any that have expired meanwhile.
    size_t RegisteredCount() const { return registered.size(); }

protected:
    void OnExecute() override;
    void OnReset() override;

private:
    const CombatParameterEffect* Effect();

    // Points into the storage's list, so that list must not be changed while this is held.
    const CombatParameterEffect* cachedEffect = nullptr;
    std::vector<std::shared_ptr<CombatParameterEffectEntry>> registered;
    int32_t sourceId = -1;
};

}  // namespace CombatConstructionSystem
