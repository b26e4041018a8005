/*
 * Ties a sub-behaviour to a battle-royale brain. Binding throws on a brain of another kind, so the
 * controller lookup can use the typed pointer without a further cast; it answers null while
 * unbound.
 */
#include "bots/BattleRoyaleAIBotSubBehavior.h"

#include <stdexcept>

#include "bots/BattleRoyaleBotAIController.h"
#include "bots/BattleRoyaleBotBrain.h"

namespace BotAI {

BattleRoyaleAIBotSubBehavior::BattleRoyaleAIBotSubBehavior(BotBrain& brain) {
    Initialise(brain);
}

void BattleRoyaleAIBotSubBehavior::Bind(BotBrain& brain) {
    auto* br = dynamic_cast<BattleRoyaleBotBrain*>(&brain);
    if (!br) throw std::invalid_argument("a battle-royale sub-behaviour needs a battle-royale brain");
    brain_ = br;
}

BattleRoyaleBotAIController* BattleRoyaleAIBotSubBehavior::Controller() const {
    return brain_ ? brain_->BattleRoyaleController() : nullptr;
}

}  // namespace BotAI
