#pragma once
#include <memory>

#include "bots/brains/IBotSubBehaviors.h"

namespace BotAI {

// The states' sub-behaviours: battle royale roams, skirmishes, retreats, chases and lies dead;
// the tutorial's Exploring and Skirmish both fight, beside its first steps, chase, retreat and death.
class BotSubBehaviorCatalog : public IBotSubBehaviors {
public:
    std::unique_ptr<BattleRoyaleAIBotSubBehavior> ForBattleRoyale(BattleRoyaleBotState state,
                                                                  BattleRoyaleBotBrain& brain) override;
    std::unique_ptr<TutorialBotSubBehavior> ForTutorial(TutorialBotState state, TutorialBotBrain& brain) override;
};

}  // namespace BotAI
