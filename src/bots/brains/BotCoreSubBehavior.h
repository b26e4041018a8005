#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "bots/BaseAIBotSubBehavior.h"
#include "bots/BotBrain.h"
#include "platform/engine/Connection.h"

namespace CombatConstructionSystem {
class IDamageable;
}

namespace BotAI {

class BotBrainCore;
class FightingBotParameters;

// A sub-behaviour of a brain of the shared core: what the core relays to the current state, and
// what the states read of the bot and its targets (neutral while unbound).
class BotCoreSubBehavior : public BaseAIBotSubBehavior {
  public:
    using IDamageDealer = BotBrain::IDamageDealer;
    using PlayerBaseEntity = BotBrain::PlayerBaseEntity;
    using ITargetable = BotBrain::ITargetable;

    virtual void OnShotAt(IDamageDealer* shooter) { (void)shooter; }
    virtual void OnAboutToBeShot(IDamageDealer* shooter) { (void)shooter; }
    virtual void StopMoving() {}
    virtual void OnPickableTaken(Engine::Component* pickable, PlayerBaseEntity* taker) {
        (void)pickable, (void)taker;
    }
    virtual bool WantsPickable(Engine::Component* pickable) {
        (void)pickable;
        return true;
    }
    virtual void OnAttackedBy(ITargetable* attacker) { (void)attacker; }
    virtual bool CanShoot() { return true; }
    // What a fight state hears once it has subscribed (see SubscribeToFight).
    virtual void OnWeaponHit(ITargetable* target) { (void)target; }
    virtual void OnSecondaryTargetKilled(CombatConstructionSystem::IDamageable* target) { (void)target; }
    // The magazine: full, and able to fire one more shot; without one, full and able.
    bool MagazineFull() const;
    bool MagazineCanFire() const;

    // The retreat states' distances (squared) and angles.
    static constexpr float kPackEnemyAngle = 110.0f;
    static constexpr float kArrivedSqr = 2.0f;
    static constexpr float kDodgeArrivedSqr = 0.9f;
    static constexpr float kThreatSqr = 370.0f;
    static constexpr float kGrassMinSqr = 150.0f;
    static constexpr float kGrassMaxSqr = 500.0f;
    static constexpr float kGrassZoneAngle = 90.0f;

  protected:
    // A sidestep from a shot while retreating, and the pause before the next.
    struct RetreatDodge {
        bool active = false;
        glm::vec3 point{0.0f};
        float time = 0.0f;
        float cooldownEnd = 0.0f;
    };

    // Sidesteps a shot (preShot: one about to come, only from within the limit; otherwise one
    // fired from beyond it), unless a dodge or an attack runs within the cooldown.
    void DodgeWhileRetreating(RetreatDodge& dodge, IDamageDealer* shooter, bool preShot, float sqrLimit,
                              float cooldown, FightingBotParameters* params);
    // Counts a running dodge down; true once it has just ended (at its point or out of time).
    bool DodgeEnded(RetreatDodge& dodge, glm::vec3 me) const;
    // The enemy fled from no longer threatens, or none is visible (and the goal is reached, by
    // a coin toss).
    bool RetreatSafeToStop(bool arrived) const;
    // The end of a retreat's tick: at the goal, explore once safe; on the way, fight a player
    // target (else explore) once safe. True when a new goal is due (at the goal, still unsafe).
    bool RetreatTickEnds(glm::vec3 me) const;
    // The level's grass points in the retreat's ring around the bot, toward the zone centre.
    static std::vector<glm::vec3> GrassPointsTowardZone(glm::vec3 me, glm::vec3 centre);
    // A player target that the bot has no clear shot at (the bot is in cover from it).
    bool PlayerBehindCover(ITargetable* target) const;
    // A point the retreat distance away toward the zone centre (or away from the aim), jittered.
    static glm::vec3 RandomRetreatPoint(glm::vec3 me, glm::vec3 centre, ITargetable* awayFrom, float distance);

    // For the bot's whole life: the controller's shot warnings and secondary-target kills and the
    // weapon's hits; the handlers end with the behaviour.
    void SubscribeToFight();
    // The brain owns its sub-behaviours, so it outlives them.
    void BindCore(BotBrainCore* core) { core_ = core; }
    // The controller of the brain's own mode.
    BaseBotAIController* CoreController() const;
    float Now() const;
    float DeltaTime() const;
    glm::vec3 BotPosition() const;
    PlayerBaseEntity* BotEntity() const;
    static glm::vec3 PositionOf(ITargetable* target);
    static float SqrDistance(glm::vec3 a, glm::vec3 b);
    static bool IsPlayer(ITargetable* target);
    bool IsMob(ITargetable* target) const;

  private:
    BotBrainCore* core_ = nullptr;
    std::vector<Engine::Connection> fightHandlers_;
};

}  // namespace BotAI
