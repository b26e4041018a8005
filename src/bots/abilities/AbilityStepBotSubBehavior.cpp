#include "bots/abilities/AbilityStepBotSubBehavior.h"

#include "bots/abilities/BattleRoyaleAbilityAIBotSubBehavior.h"
#include "bots/brains/BattleRoyaleBotBrain.h"
#include "match/player/entity/PlayerBaseEntity.h"

namespace BotAI {

void AbilityStepBotSubBehavior::Bind(BotBrain& brain) {
    BattleRoyaleAIBotSubBehavior::Bind(brain);
    // The brain's ability behaviour; one still being bound hands itself over as the parent.
    owner_ = dynamic_cast<BattleRoyaleAbilityAIBotSubBehavior*>(brain_->GetSubBehavior(BattleRoyaleBotState::Ability));
}

void AbilityStepBotSubBehavior::SetParent(BattleRoyaleAIBotSubBehavior* parent) {
    if (auto* owner = dynamic_cast<BattleRoyaleAbilityAIBotSubBehavior*>(parent)) owner_ = owner;
}

void AbilityStepBotSubBehavior::Deactivate() {
    BattleRoyaleAIBotSubBehavior::Deactivate();
    if (owner_) owner_->NextStep();
}

}  // namespace BotAI
