#pragma once
#include "bots/brains/BotCoreSubBehavior.h"
#include "platform/engine/Ref.h"

namespace BotAI {

class TutorialBotAIController;
class TutorialBotBrain;
class TutorialBotParameters;

// A sub-behaviour of the tutorial brain; the plain class stands for a state whose own behaviour
// does nothing beyond what the brain decides.
class TutorialBotSubBehavior : public BotCoreSubBehavior {
  public:
    TutorialBotSubBehavior() = default;
    // Bound at once; a brain that is not a tutorial brain is a programming error and throws.
    explicit TutorialBotSubBehavior(BotBrain& brain);

    void Bind(BotBrain& brain) override;

    TutorialBotBrain* Brain() const { return brain_; }
    TutorialBotAIController* Controller() const { return controller_.Get(); }

  protected:
    TutorialBotParameters* Parameters() const;

    // The brain owns its sub-behaviours, so it outlives them.
    TutorialBotBrain* brain_ = nullptr;
    Engine::Ref<TutorialBotAIController> controller_;
};

}  // namespace BotAI
