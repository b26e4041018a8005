#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bots/brains/BattleRoyaleAIBotSubBehavior.h"
#include "bots/brains/BattleRoyaleBotBrain.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "platform/engine/Ref.h"

namespace Quillory::Abilities {
class PlayerAbilitiesController;
}

namespace BotAI {

enum class AbilityBehaviorPhase : int32_t { PreActivate = 0, OnActivated = 1, Deactivate = 2 };

// The Ability state: steps before the ability fires, steps while it runs and steps once it ends.
// The ability fires on leaving the first phase (or passing it empty); the last phase is entered
// only by the ability's deactivation. Finishing returns the brain to the state it came from.
class BattleRoyaleAbilityAIBotSubBehavior : public BattleRoyaleAIBotSubBehavior {
  public:
    using State = BattleRoyaleBotState;

    BattleRoyaleAbilityAIBotSubBehavior();
    ~BattleRoyaleAbilityAIBotSubBehavior() override;

    void Bind(BotBrain& brain) override;
    void Activate() override;
    void Tick() override;
    void Deactivate() override;
    virtual void OnAbilityDeactivated(const std::string& abilityName);

    // Called by a step when it ends itself.
    void NextStep();
    void Finish();

    int32_t Phase() const { return phase_; }
    int32_t StepIndex() const { return stepIndex_; }
    bool Finished() const { return finished_; }
    State ReturnState() const { return returnState_; }
    const std::vector<std::unique_ptr<BattleRoyaleAIBotSubBehavior>>& Steps(AbilityBehaviorPhase phase) const;

  protected:
    // Subclasses add their steps in Bind, after the base binding; the step is bound and parented here.
    void AddStep(AbilityBehaviorPhase phase, std::unique_ptr<BattleRoyaleAIBotSubBehavior> step);

  private:
    void ActivateStep();
    void StopRunningStep();

    std::map<int32_t, std::vector<std::unique_ptr<BattleRoyaleAIBotSubBehavior>>> phases_;
    int32_t lastPhase_ = 0;
    int32_t phase_ = 0;
    int32_t stepIndex_ = 0;
    State returnState_ = State::None;
    bool finished_ = false;
    bool stopping_ = false;
    Engine::Ref<Quillory::Abilities::PlayerAbilitiesController> abilities_;
};

}  // namespace BotAI
