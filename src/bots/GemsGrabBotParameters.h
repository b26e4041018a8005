#pragma once
#include "bots/BotParameters.h"

namespace BotAI {

// The gem-grab bot's parameters: walk-on-spot and point-of-interest times, the pickable choice, and
// the follow, engage and target-point answers from the gems carried and the sides' counts.
class GemsGrabBotParameters : public BotParameters {
  public:
    static constexpr int32_t kTargetControlPoint = 0;
    static constexpr int32_t kTargetAttackPoint = 1;
    static constexpr int32_t kTargetDefencePoint = 2;

    explicit GemsGrabBotParameters(BaseBotAIController* controller, Links links = {});

    CachedChance GoToControlPoint, GoToAttackPoint, UseNotUltimateAbility;

    const BotAISettings::GemsGrabAISettings& ModeSettings();
    const BotAISettings::GemsGrabAILevelSettings* ModeLevelSettings() const;

    void CreateChecks() override;
    void SetLevel(int32_t level) override;
    bool ChoosePickableType(PickableType& type) override;
    float RandomDelayBeforeWalkOnSpot() override;
    int32_t RandomPointsInPath() override;
    float RandomTimeAtPointOfInterest() override;
    bool IsEndRoundTimer() override;
    bool ChooseTargetPoint(int32_t& kind, bool enemyTeam) override;

    bool ShouldFollow(ITargetable* enemy, float myHealth, float enemyHealth, bool enemyTeam);
    bool ShouldEngage(ITargetable* player, bool enemyTeam);
    bool ShouldRetreatWithGems();

  private:
    int32_t GemsOf(ITargetable* unit) const;
    int32_t MyGems() const;
    const BotAISettings::GemsGrabAISettings* modeSettings_ = nullptr;
};

}  // namespace BotAI
