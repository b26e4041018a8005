#pragma once
#include "bots/FightingBotParameters.h"

namespace BotAI {

// The tutorial bot's parameters: its mode settings on top of the shared fight, chase and pickable answers.
class TutorialBotParameters : public FightingBotParameters {
  public:
    explicit TutorialBotParameters(BaseBotAIController* controller, Links links = {});

    const BotAISettings::TutorialBotAISettings& ModeSettings();
    // None when the level settings are of another mode's class.
    const BotAISettings::TutorialBotAILevelSettings* ModeLevelSettings() const;

    void SetLevel(int32_t level) override;
    bool WantsToUseUltimate();

  private:
    const BotAISettings::TutorialBotAISettings* modeSettings_ = nullptr;
};

}  // namespace BotAI
