#pragma once
#include "bots/brains/BattleRoyaleAIBotSubBehavior.h"

namespace BotAI {

class BattleRoyaleAbilityAIBotSubBehavior;

// One step of an ability behaviour; ending itself moves its owner to the next step.
class AbilityStepBotSubBehavior : public BattleRoyaleAIBotSubBehavior {
  public:
    void Bind(BotBrain& brain) override;
    void SetParent(BattleRoyaleAIBotSubBehavior* parent) override;
    void Deactivate() override;

    BattleRoyaleAbilityAIBotSubBehavior* Owner() const { return owner_; }

  protected:
    // The owner holds its steps, so it outlives them.
    BattleRoyaleAbilityAIBotSubBehavior* owner_ = nullptr;
};

}  // namespace BotAI
