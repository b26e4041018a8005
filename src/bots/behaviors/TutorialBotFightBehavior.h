#pragma once
#include <glm/glm.hpp>

#include "bots/brains/TutorialBotSubBehavior.h"
#include "platform/engine/Ref.h"

namespace Quillory::Match {
class BaseWeapon;
}
namespace CombatConstructionSystem {
class IDamageable;
}

namespace BotAI {

class TutorialBotAIController;

// The Exploring and Skirmish states of the tutorial bot: stand and shoot a player, strafe after
// hits, dodge shots, hide behind props while the magazine refills, and leave for Chasing or
// Exploring once no player is left to fight.
class TutorialBotFightBehavior : public TutorialBotSubBehavior {
  public:
    static constexpr float kDodgeArrivedSqr = 1.2f;

    explicit TutorialBotFightBehavior(BotBrain& brain);

    glm::vec3 dodgePoint{0.0f};
    bool dodging = false;
    float dodgeTime = 0.0f;
    bool reloadPending = false;
    bool reloadMoveStarted = false;
    float exitTime = 0.0f;
    bool wasFighting = false;

    void Activate() override;
    void Tick() override;
    void OnShotAt(IDamageDealer* shooter) override;
    void OnAboutToBeShot(IDamageDealer*) override {}
    void OnWeaponHit(ITargetable* target) override;
    void OnSecondaryTargetKilled(CombatConstructionSystem::IDamageable* target) override;
    void DodgeAnyWay(ITargetable* threat);
    bool ExitTimeSet() const { return exitTimeSet_; }

  private:
    bool ShouldChase();

    bool exitTimeSet_ = false;
};

}  // namespace BotAI
