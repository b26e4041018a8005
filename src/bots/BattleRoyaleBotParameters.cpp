/*
 * Answers the battle royale questions of a bot from the shared settings asset: the mode-wide
 * numbers, the entry for its level, and whether to fire the ultimate.
 */
#include "bots/BattleRoyaleBotParameters.h"

namespace BotAI {

BattleRoyaleBotParameters::BattleRoyaleBotParameters(BaseBotAIController* controller, Links links)
    : FightingBotParameters(controller, std::move(links), true) {}

const BotAISettings::BattleRoyaleAISettings& BattleRoyaleBotParameters::ModeSettings() {
    // Looked up on the first call; later calls return the same object.
    if (!modeSettings_) modeSettings_ = &Settings().battleRoyaleSettings;
    return *modeSettings_;
}

const BotAISettings::BattleRoyaleAILevelSettings* BattleRoyaleBotParameters::ModeLevelSettings() const {
    return dynamic_cast<const BotAISettings::BattleRoyaleAILevelSettings*>(&LevelSettings());
}

void BattleRoyaleBotParameters::SetLevel(int32_t level) {
    if (level == Level()) return;
    SetLevelSettings(level, &Settings().BattleRoyaleLevel(level));
}


bool BattleRoyaleBotParameters::WantsToUseUltimate() {
    const BaseBotAIController* c = Controller();
    const UnitFacts target = Facts(c ? TargetOf(*c) : nullptr, CostlyFacts::None);
    // A human target takes two successful Chance calls, while a bot, a non-player or no target
    // takes just the last one.
    if (target.isPlayer && !target.isBot && !Chance(WantUseUltimateOnRealPlayer)) return false;
    return Chance(WantUseUltimate);
}

}  // namespace BotAI
