#pragma once
#include <cstdint>
#include <memory>

#include "bots/brains/BattleRoyaleAIBotSubBehavior.h"
#include "bots/brains/TutorialBotSubBehavior.h"
#include "platform/engine/Service.h"

namespace BotAI {

class BattleRoyaleBotBrain;
class TutorialBotBrain;
enum class BattleRoyaleBotState : int32_t;
enum class TutorialBotState : int32_t;

// The sub-behaviour each state of the battle-royale and tutorial brains runs, made bound to the
// brain; none: the brain's plain one, which does nothing of its own.
class IBotSubBehaviors : public Engine::Service {
public:
    static constexpr const char* kProvider = "BotAI::BotsBehaviorsModule";

    virtual std::unique_ptr<BattleRoyaleAIBotSubBehavior> ForBattleRoyale(BattleRoyaleBotState, BattleRoyaleBotBrain&) {
        return nullptr;
    }
    virtual std::unique_ptr<TutorialBotSubBehavior> ForTutorial(TutorialBotState, TutorialBotBrain&) { return nullptr; }
};

}  // namespace BotAI
