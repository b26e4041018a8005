#pragma once
#include "bots/BotParameters.h"

namespace BotAI {

// The tutorial bot's parameters: its mode settings and the fight, chase and pickable answers.
class TutorialBotParameters : public BotParameters {
  public:
    static constexpr float kReachSqrDistance = 365;

    explicit TutorialBotParameters(BaseBotAIController* controller, Links links = {});

    float ReachSqrDistance = kReachSqrDistance;

    const BotAISettings::TutorialBotAISettings& ModeSettings();
    // None when the level settings are of another mode's class.
    const BotAISettings::TutorialBotAILevelSettings* ModeLevelSettings() const;

    void SetLevel(int32_t level) override;
    bool WantsPickable(const PickableFacts* item) override;
    bool IsInReach(glm::vec3 point) override;
    bool CanFightMobType(int32_t attackType) override;

    bool CanFinishTarget(ITargetable* damageable) const { return CanFinish(damageable); }
    bool CannotFinishAimTarget() const { return CannotFinishAim(); }
    bool ShouldSwitchTarget(ITargetable* player) { return SwitchTargetAnswer(player, false); }
    bool ShouldEngage(ITargetable* player) { return EngageAnswer(player, false); }
    bool ShouldDodgeShot(bool byMob) { return DodgeShotAnswer(byMob); }
    bool ShouldKeepChasing(ITargetable* enemy, float myHealth, float enemyHealth) {
        return KeepChasingAnswer(enemy, myHealth, enemyHealth, false);
    }
    bool CanFightMob(ITargetable* mob) const { return CanFightMobAnswer(mob); }
    bool WantsToUseUltimate();

  private:
    const BotAISettings::TutorialBotAISettings* modeSettings_ = nullptr;
};

}  // namespace BotAI
