#pragma once
#include "bots/BotParameters.h"

namespace BotAI {

// The fight, chase and pickable answers that the battle-royale and tutorial bots share; the two
// differ only in whether the battle-royale rules of the answers apply.
class FightingBotParameters : public BotParameters {
  public:
    static constexpr float kReachSqrDistance = 365;

    FightingBotParameters(BaseBotAIController* controller, Links links, bool battleRoyaleAnswers);

    float ReachSqrDistance = kReachSqrDistance;

    bool WantsPickable(const PickableFacts* item) override;
    bool IsInReach(glm::vec3 point) override;
    bool CanFightMobType(int32_t attackType) override;

    bool CanFinishTarget(ITargetable* damageable) const { return CanFinish(damageable); }
    bool CannotFinishAimTarget() const { return CannotFinishAim(); }
    bool ShouldSwitchTarget(ITargetable* player) { return SwitchTargetAnswer(player, battleRoyaleAnswers_); }
    bool ShouldEngage(ITargetable* player) { return EngageAnswer(player, battleRoyaleAnswers_); }
    bool ShouldDodgeShot(bool byMob) { return DodgeShotAnswer(byMob); }
    bool ShouldKeepChasing(ITargetable* enemy, float myHealth, float enemyHealth) {
        return KeepChasingAnswer(enemy, myHealth, enemyHealth, battleRoyaleAnswers_);
    }
    bool CanFightMob(ITargetable* mob) const { return CanFightMobAnswer(mob); }

  private:
    bool battleRoyaleAnswers_;
};

}  // namespace BotAI
