#pragma once
#include "combat/ICombatPlayerEntity.h"

namespace Testing {

// A player entity whose commands do nothing, for fakes that only tell players apart by team and id.
class StubPlayerEntity : public CombatConstructionSystem::ICombatPlayerEntity {
public:
    Quillory::Match::ITargetable* CurrentTarget() const override { return nullptr; }
    void Heal(float) override {}
    void SetImmortal(bool) override {}
    void Kill() override {}
    void StartCombatBan(float) override {}
    void RevealFromGrass() override {}
};

}  // namespace Testing
