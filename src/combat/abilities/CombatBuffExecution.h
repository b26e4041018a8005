/*
 * Declares an execution that owns the buffs it has applied until it is reset. The public fields
 * are its configuration, with `multiplier` and `actionTime` as parameters read at execution time,
 * while the private id list links OnExecute, which fills it, to OnReset, which empties it.
 */
#pragma once
#include <string>
#include <vector>

#include "abilities/BuffType.h"
#include "combat/CombatExecution.h"
#include "combat/CombatParameter.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

class CombatDamageableGetter;
class IDamageable;

// Applies a buff (and optionally a mark) to a damageable on the owner; a stop removes them.
class CombatBuffExecution : public CombatExecution {
public:
    // Optional: without a damageable from here, the network owner's own one is used.
    Engine::Ref<CombatDamageableGetter> damageableGetter;
    Quillory::Abilities::BuffType buffType = Quillory::Abilities::BuffType::None;
    CombatParameter multiplier{"Multiplier", 1};
    bool allowStackingSelf = false;
    bool isTemporary = true;
    CombatParameter actionTime{"ActionTime", 1};
    // Sent as an index into the tag list, not as text; empty means no tag.
    std::string buffTag;
    bool checkNeedAddMark = false;
    // Matters only together with `checkNeedAddMark`: it gives the mark the buff's duration instead
    // of 0.
    bool checkTime = false;
    std::string markType;

    CombatExcecutionNetworkRule DefaultNetworkRule() const override { return CombatExcecutionNetworkRule::OnlyOwner; }
    void Bind(CombatUnit* unit, CombatEntity* entity) override;
    const std::vector<int32_t>& AppliedBuffIds() const { return appliedBuffIds; }

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override;
    void OnReset() override;

private:
    IDamageable* BuffTarget();

    // Ids returned by BuffsManager, one per applied buff, in order of application.
    std::vector<int32_t> appliedBuffIds;
};

}  // namespace CombatConstructionSystem
