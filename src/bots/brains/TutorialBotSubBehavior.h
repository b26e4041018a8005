#pragma once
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

class TutorialBotAIController;
class TutorialBotBrain;
class TutorialBotParameters;

// A sub-behaviour of the tutorial brain; the plain class stands for a state whose own behaviour
// does nothing beyond what the brain decides.
class TutorialBotSubBehavior : public BaseAIBotSubBehavior {
  public:
    using IDamageDealer = CombatConstructionSystem::IDamageDealer;
    using PlayerBaseEntity = Quillory::Match::PlayerBaseEntity;
    using ITargetable = Quillory::Match::ITargetable;

    TutorialBotSubBehavior() = default;
    // Bound at once; a brain that is not a tutorial brain is a programming error and throws.
    explicit TutorialBotSubBehavior(BotBrain& brain);

    void Bind(BotBrain& brain) override;
    virtual void OnShotAt(IDamageDealer* shooter) { (void)shooter; }
    virtual void OnAboutToBeShot(IDamageDealer* shooter) { (void)shooter; }
    virtual void StopMoving() {}
    virtual void OnPickableTaken(Engine::Component* pickable, PlayerBaseEntity* taker) {
        (void)pickable, (void)taker;
    }
    virtual void OnAttackedBy(ITargetable* attacker) { (void)attacker; }
    virtual bool CanShoot() { return true; }

    TutorialBotBrain* Brain() const { return brain_; }
    TutorialBotAIController* Controller() const { return controller_.Get(); }

  protected:
    TutorialBotParameters* Parameters() const;
    float Now() const;
    float DeltaTime() const;
    glm::vec3 BotPosition() const;
    PlayerBaseEntity* BotEntity() const;
    static glm::vec3 PositionOf(ITargetable* target);
    static float SqrDistance(glm::vec3 a, glm::vec3 b);
    static bool IsPlayer(ITargetable* target);
    bool IsMob(ITargetable* target) const;

    // The brain owns its sub-behaviours, so it outlives them.
    TutorialBotBrain* brain_ = nullptr;
    Engine::Ref<TutorialBotAIController> controller_;
};

}  // namespace BotAI
