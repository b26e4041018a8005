/*
 * Puts the tutorial's settings under the shared fighting parameters: mode settings are looked up
 * on first use, level settings whenever the level changes.
 */
#include "bots/TutorialBotParameters.h"

namespace BotAI {

TutorialBotParameters::TutorialBotParameters(BaseBotAIController* controller, Links links)
    : FightingBotParameters(controller, std::move(links), false) {}

const BotAISettings::TutorialBotAISettings& TutorialBotParameters::ModeSettings() {
    // Only the address is kept, so the settings object has to outlive these parameters.
    if (!modeSettings_) modeSettings_ = &Settings().firstTutorialSettings;
    return *modeSettings_;
}

const BotAISettings::TutorialBotAILevelSettings* TutorialBotParameters::ModeLevelSettings() const {
    return dynamic_cast<const BotAISettings::TutorialBotAILevelSettings*>(&LevelSettings());
}

void TutorialBotParameters::SetLevel(int32_t level) {
    // Setting the current level again keeps the settings already in use.
    if (level == Level()) return;
    SetLevelSettings(level, &Settings().TutorialLevel(level));
}

bool TutorialBotParameters::WantsToUseUltimate() { return true; }

}  // namespace BotAI
