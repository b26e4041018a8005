#pragma once
#include <string>

#include <glm/glm.hpp>

#include "bots/BaseAIBotSubBehavior.h"
#include "platform/engine/Ref.h"

namespace Engine {
class Component;
}
namespace CombatConstructionSystem {
class IDamageDealer;
}
namespace Quillory::Match {
class ITargetable;
class PlayerBaseEntity;
}  // namespace Quillory::Match

namespace BotAI {

class BattleRoyaleBotAIController;
class BattleRoyaleBotBrain;

// A sub-behaviour of the battle-royale brain; the plain class stands for a state whose own
// behaviour does nothing beyond what the brain decides.
class BattleRoyaleAIBotSubBehavior : public BaseAIBotSubBehavior {
  public:
    using IDamageDealer = CombatConstructionSystem::IDamageDealer;
    using PlayerBaseEntity = Quillory::Match::PlayerBaseEntity;
    using ITargetable = Quillory::Match::ITargetable;

    // Unbound (the brain's ability behaviour is bound by `Initialise` after construction).
    BattleRoyaleAIBotSubBehavior() = default;
    // Bound at once; a brain that is not a battle-royale brain is a programming error and throws.
    explicit BattleRoyaleAIBotSubBehavior(BotBrain& brain);

    void Bind(BotBrain& brain) override;
    virtual void SetParent(BattleRoyaleAIBotSubBehavior* parent) { (void)parent; }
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
    virtual std::string DebugText() { return {}; }

    BattleRoyaleBotBrain* Brain() const { return brain_; }
    BattleRoyaleBotAIController* Controller() const;

  protected:
    // What the behaviours read of the bot, its targets and the zone; neutral without a brain.
    float Now() const;
    float DeltaTime() const;
    glm::vec3 BotPosition() const;
    PlayerBaseEntity* BotEntity() const;
    static glm::vec3 PositionOf(ITargetable* target);
    static bool HasTransform(ITargetable* target);
    static float SqrDistance(glm::vec3 a, glm::vec3 b);
    // Degrees between two directions laid in the horizontal plane; 0 when one has no length.
    static float FlatAngle(glm::vec3 a, glm::vec3 b);
    bool IsPlayer(ITargetable* target) const;
    bool IsMob(ITargetable* target) const;
    bool IsKilled(ITargetable* target) const;
    glm::vec3 ZoneCentre() const;
    float ZoneRadius() const;
    bool IsOutsideZone(glm::vec3 point) const;
    bool IsFarOutsideZone(glm::vec3 point) const;
    // Moves the bot toward the brain's trap-button trigger; false without a trap goal.
    bool WalkToTrapButton();

    // The brain owns its sub-behaviours, so it outlives them.
    BattleRoyaleBotBrain* brain_ = nullptr;
};

}  // namespace BotAI
