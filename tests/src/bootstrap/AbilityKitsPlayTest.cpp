#include <gtest/gtest.h>

#include <string>

#include "MatchClients.h"
#include "abilities/PlayerAbilitiesController.h"
#include "combat/CombatEntity.h"
#include "combat/CombatEntityActivationExecution.h"
#include "combat/CombatFloatingParameterExecution.h"
#include "combat/CombatLinks.h"
#include "combat/ICombatPlayerEntity.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/weapons/BaseWeapon.h"
#include "match/room/RealtimePlayerProperties.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/realtime/RealtimeClient.h"
#include "support/TestWorld.h"

using namespace Quillory::Match;
using CombatConstructionSystem::CombatEntity;
using CombatConstructionSystem::CombatEntityActivationExecution;
using CombatConstructionSystem::CombatFloatingParameterExecution;
using CombatConstructionSystem::CombatLinks;
using CombatConstructionSystem::ICombatPlayerEntity;
using Quillory::Abilities::PlayerAbilitiesController;

namespace {

// The catalogue's ability items of the bomber's swelling and the damager's heavy bullets.
constexpr int32_t kSelfExplodeId = 81005;
constexpr int32_t kLethargicBlastId = 136005;
// The rolling-mine kit's seeker drop and the heavy mine's burst look.
constexpr int32_t kSeekerDrop = 1304;
constexpr int32_t kHeavyBurst = 1335;
// The kill-shot kit's sweeping value.
constexpr int32_t kKillShotSweep = 1401;

// Two clients started by the composition root: "u1" (client 0) with one shipped ability equipped,
// "u2" (client 1) a foe at `foeDistance` from it.
class AbilityKitsPlayTest : public ::testing::Test {
  protected:
    void Start(int32_t ability, const std::string& name, float foeDistance) {
        abilityName = name;
        ASSERT_TRUE(match.Ready());
        match.Add(2, [this](size_t i, Engine::World&) {
            // The plain scene has no match controller: each client's own player is its local one.
            CombatLinks::Hooks().localPlayerEntity = [this, i]() -> ICombatPlayerEntity* {
                return match.Player(i, "u" + std::to_string(i + 1));
            };
        });
        ASSERT_TRUE(match.JoinEach("bomber-kit"));
        RealtimePlayerProperties::SetCharacterEquippedAbilities(match.Client(0), match.Client(0).LocalActor(),
                                                                {ability});
        match.Step(2);
        for (size_t i = 0; i < 2; ++i) {
            Engine::World::Scope s(match.World(i).world());
            match.Client(i).Instantiate("Player", {0, 0, i == 0 ? 0.0f : foeDistance}, glm::quat(1, 0, 0, 0), {false});
        }
        ASSERT_TRUE(match.StepUntil([&] { return Caster() && match.Player(1, "u1") && Foe(); }, 60));
        abilities = Caster()->GetComponent<PlayerAbilitiesController>();
        ASSERT_NE(abilities, nullptr);
    }
    PlayerBaseEntity* Caster() { return match.Player(0, "u1"); }
    PlayerBaseEntity* Foe() { return match.Player(1, "u2"); }
    bool Cast() {
        Engine::World::Scope s(match.World(0).world());
        return abilities->ActivateAbility(abilityName);
    }
    bool Active() { return abilities->IsAbilityActive(abilityName); }
    // The entity a kit activation of this client's copy of the bomber placed last.
    std::string Placed(size_t client, int32_t synchId) {
        auto* ex = dynamic_cast<CombatEntityActivationExecution*>(match.Player(client, "u1")->GetExecution(synchId));
        CombatEntity* e = ex ? ex->LastActivatedEntity() : nullptr;
        return e ? e->gameObject()->name() : std::string();
    }

    std::string abilityName;
    PlayerAbilitiesController* abilities = nullptr;
    Testing::MatchClients match;
};

// A foe within the fuse's reach ends the swelling long before its 1.5 s, on the owner and then on
// the copy: the foe is singed and the ability's end sets the blast off.
TEST_F(AbilityKitsPlayTest, AFoeStandingCloseEndsTheSwellingEarlyAndTakesTheBlast) {
    Start(kSelfExplodeId, "SelfExplode", 1.5f);
    const float before = Foe()->CurrentHealth();
    ASSERT_TRUE(Cast());
    const double started = match.World(0).world().TimeData().time;
    auto* copy = match.Player(1, "u1")->GetComponent<PlayerAbilitiesController>();
    ASSERT_TRUE(match.StepUntil([&] { return copy->IsAbilityActive("SelfExplode"); }, 30));
    ASSERT_TRUE(match.StepUntil([&] { return !Active(); }, 120));
    EXPECT_LT(match.World(0).world().TimeData().time - started, 1.0);
    // Only the owner sniffs for foes; the copy ends with it.
    ASSERT_TRUE(match.StepUntil([&] { return !copy->IsAbilityActive("SelfExplode"); }, 30));
    EXPECT_LT(match.World(0).world().TimeData().time - started, 1.2);
    ASSERT_TRUE(match.StepUntil([&] { return Foe()->CurrentHealth() < before; }, 60));
}

// With nobody near, the swelling runs its time. Its rolling mine goes off and charges the kit: the
// next cast drops the heavy mine in the seeker's place, whose burst looks friendly to the bomber's
// side and hostile to the other.
TEST_F(AbilityKitsPlayTest, AMineThatWentOffChargesTheNextDropWithAHeavyMineOfEachSidesLook) {
    Start(kSelfExplodeId, "SelfExplode", 30.0f);
    ASSERT_TRUE(Cast());
    const double started = match.World(0).world().TimeData().time;
    ASSERT_TRUE(match.StepUntil([&] { return !Active(); }, 240));
    EXPECT_GE(match.World(0).world().TimeData().time - started, 1.4);
    EXPECT_EQ(Placed(0, kSeekerDrop), "Seeker");

    ASSERT_TRUE(Cast());
    ASSERT_TRUE(match.StepUntil([&] { return Placed(0, kSeekerDrop) == "HeavyMine"; }, 60));
    ASSERT_TRUE(match.StepUntil([&] { return !Placed(0, kHeavyBurst).empty() && !Placed(1, kHeavyBurst).empty(); }, 120));
    EXPECT_EQ(Placed(0, kHeavyBurst), "HeavyMineBurstFriendly");
    EXPECT_EQ(Placed(1, kHeavyBurst), "HeavyMineBurstHostile");
}

// The heavy bullets' caret sweeps while the ability is on; a shot holds it a moment and deals the
// bonus hit on the shot's target, and the ability's end lets it go again.
TEST_F(AbilityKitsPlayTest, AShotHoldsTheKillShotCaretAMomentAndAddsItsBonusHit) {
    Start(kLethargicBlastId, "LethargicBlast", 4.0f);
    auto* sweep = dynamic_cast<CombatFloatingParameterExecution*>(Caster()->GetExecution(kKillShotSweep));
    ASSERT_NE(sweep, nullptr);
    const float before = Foe()->CurrentHealth();
    ASSERT_TRUE(Cast());
    match.Step(20);
    EXPECT_GT(sweep->Current(), 0.0f);
    EXPECT_EQ(Foe()->CurrentHealth(), before) << "nothing but the shot may hurt the foe";
    {
        Engine::World::Scope s(match.World(0).world());
        Caster()->Weapon()->Attacked.Raise(match.Player(0, "u2"));
    }
    EXPECT_TRUE(sweep->IsPaused());
    const float held = sweep->Current();
    match.Step(5);
    EXPECT_FLOAT_EQ(sweep->Current(), held);
    ASSERT_TRUE(match.StepUntil([&] { return !sweep->IsPaused(); }, 60));
    ASSERT_TRUE(match.StepUntil([&] { return Foe()->CurrentHealth() < before; }, 60)) << "the bonus hit";
}

}  // namespace
