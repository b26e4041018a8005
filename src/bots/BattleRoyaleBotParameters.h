#pragma once
#include "bots/FightingBotParameters.h"

namespace BotAI {

// The battleroyale bot's parameters: its mode settings on top of the shared fight, chase and pickable answers.
class BattleRoyaleBotParameters : public FightingBotParameters {
  public:
    explicit BattleRoyaleBotParameters(BaseBotAIController* controller, Links links = {});

    const BotAISettings::BattleRoyaleAISettings& ModeSettings();
    // None when the level settings are of another mode's class.
    const BotAISettings::BattleRoyaleAILevelSettings* ModeLevelSettings() const;

    void SetLevel(int32_t level) override;
    bool WantsToUseUltimate();

  private:
    const BotAISettings::BattleRoyaleAISettings* modeSettings_ = nullptr;
};

}  // namespace BotAI
