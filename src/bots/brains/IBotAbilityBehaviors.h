#pragma once
#include <memory>
#include <string>

#include "bots/brains/BattleRoyaleAIBotSubBehavior.h"
#include "platform/engine/Service.h"

namespace BotAI {

// The battle-royale brain's ability state: whether a (character, ability) pair has a behaviour,
// and that behaviour made unbound (the brain binds it); none: the bot does not use its ability.
class IBotAbilityBehaviors : public Engine::Service {
public:
    static constexpr const char* kProvider = "BotAI::BotsAbilitiesModule";

    virtual bool HasPlayAgainstLogic(const std::string& /*character*/, const std::string& /*ability*/) { return false; }
    virtual std::unique_ptr<BattleRoyaleAIBotSubBehavior> MakeAbilityBehavior(const std::string& /*character*/,
                                                                               const std::string& /*ability*/) {
        return nullptr;
    }
};

}  // namespace BotAI
