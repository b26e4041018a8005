#pragma once
#include <string>

#include "combat/CombatExecution.h"
#include "combat/ICombatParametersHolder.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RefTo.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

class IDamageDealer;

// A damage handler of a unit: while executed it absorbs what its "HandleDamage" event leaves in
// the handled damage (all of it unless a convert changes it) and hears every damage taken.
class CombatDamageHandlerExecution : public CombatExecution, public ICombatParametersHolder {
public:
    CombatEventExecution handleDamageExecution{"HandleDamage"};
    CombatEventExecution handleGetDamageExecution{"HandleGetDamage"};

    static void Register(Engine::ComponentRegistry& registry);

    bool IsDamageHandler() const override { return true; }
    virtual float Absorb(float amount, IDamageDealer* dealer);
    virtual void HandleGetDamage(float amount, IDamageDealer* dealer);
    float HandledDamage() const { return handledDamage; }
    void SetHandledDamage(float v) { handledDamage = v; }
    IDamageDealer* HandledDamageDealer() const { return handledDealer.Get(); }
    bool GetCombatParameterValue(const std::string& name, float& value) override;

protected:
    void OnExecute() override;
    void OnReset() override;

private:
    Engine::RefTo<IDamageDealer> handledDealer;
    float handledDamage = 0;
};

}  // namespace CombatConstructionSystem
