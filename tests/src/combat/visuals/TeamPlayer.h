/*
 * A test actor whose team is a plain field that both team queries report and whose id doubles as
 * the player id; healing, killing and bans do nothing, so just the reveals leave a trace, in a
 * counter.
 */
#pragma once
#include "../CombatFixture.h"
#include "combat/ICombatPlayerEntity.h"

namespace CombatTesting {

// A player actor on a team, as the kit sees it.
class TeamPlayer : public FakeActor, public ICombatPlayerEntity {
public:
    int32_t team = 0;
    int32_t CurrentTeam() const override { return team; }
    int32_t PlayerTeam() const override { return team; }
    std::string PlayerId() const override { return id; }
    Quillory::Match::ITargetable* CurrentTarget() const override { return nullptr; }
    void Heal(float) override {}
    void SetImmortal(bool) override {}
    void Kill() override {}
    void StartCombatBan(float) override {}
    void RevealFromGrass() override { ++reveals; }
    int reveals = 0;
};

}  // namespace CombatTesting
