/*
 * Plays an ability as steps grouped into numbered phases, with phase_ and stepIndex_ as the
 * cursor. Activate starts the first step it finds, a step that ends itself calls NextStep to move
 * the cursor, and the ability's end event jumps to the last phase from wherever the cursor stands.
 * When no step is left, Finish returns the brain to an earlier state. Steps can be added only
 * after the base Bind, because AddStep needs the brain.
 */
#include "bots/abilities/BattleRoyaleAbilityAIBotSubBehavior.h"

#include "abilities/PlayerAbilitiesController.h"
#include "bots/BattleRoyaleBotAIController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"

namespace BotAI {

BattleRoyaleAbilityAIBotSubBehavior::BattleRoyaleAbilityAIBotSubBehavior() {
    // Indexing creates an empty list for each phase. Steps() relies on this, since at() throws for
    // a missing key, and so does Bind, which takes the last phase from the map's size.
    for (auto p : {AbilityBehaviorPhase::PreActivate, AbilityBehaviorPhase::OnActivated, AbilityBehaviorPhase::Deactivate})
        phases_[static_cast<int32_t>(p)];
}

BattleRoyaleAbilityAIBotSubBehavior::~BattleRoyaleAbilityAIBotSubBehavior() {
    // The handler added in Bind captures this, so it has to go before the object does. The handle
    // is checked because the abilities controller may be gone first.
    if (auto* a = abilities_.Get()) a->AbilityDeactivated.Remove(Engine::EventKey::Of(this));
}

void BattleRoyaleAbilityAIBotSubBehavior::Bind(BotBrain& brain) {
    BattleRoyaleAIBotSubBehavior::Bind(brain);
    // Three phases give 2, the number of the Deactivate phase.
    lastPhase_ = static_cast<int32_t>(phases_.size()) - 1;
    PlayerBaseEntity* e = BotEntity();
    auto* abilities = e ? e->GetComponent<Quillory::Abilities::PlayerAbilitiesController>() : nullptr;
    if (!abilities) return;
    abilities_ = abilities;
    abilities->AbilityDeactivated.Add(Engine::EventKey::Of(this),
                                      [this](const std::string& name) { OnAbilityDeactivated(name); }).Detach();
}

void BattleRoyaleAbilityAIBotSubBehavior::AddStep(AbilityBehaviorPhase phase,
                                                  std::unique_ptr<BattleRoyaleAIBotSubBehavior> step) {
    // A null step, or one added before the brain is bound, is dropped silently.
    if (!step || !brain_) return;
    step->Initialise(*brain_);
    // Set after initialising, so that an owner lookup made by the step while it is bound cannot
    // replace this parent with null.
    step->SetParent(this);
    phases_[static_cast<int32_t>(phase)].push_back(std::move(step));
}

const std::vector<std::unique_ptr<BattleRoyaleAIBotSubBehavior>>& BattleRoyaleAbilityAIBotSubBehavior::Steps(
    AbilityBehaviorPhase phase) const {
    return phases_.at(static_cast<int32_t>(phase));
}

void BattleRoyaleAbilityAIBotSubBehavior::ActivateStep() { phases_[phase_][static_cast<size_t>(stepIndex_)]->Activate(); }

void BattleRoyaleAbilityAIBotSubBehavior::Activate() {
    BattleRoyaleAIBotSubBehavior::Activate();
    finished_ = false;
    returnState_ = brain_ ? brain_->PreviousState() : State::None;
    const int32_t onActivated = static_cast<int32_t>(AbilityBehaviorPhase::OnActivated);
    for (auto& [number, steps] : phases_) {
        // Reached only when the first phase is empty; otherwise the loop has already returned and
        // NextStep fires the ability later.
        if (number == onActivated) {
            if (BattleRoyaleBotAIController* c = Controller()) c->UseAbility();
        }
        if (steps.empty()) continue;
        phase_ = number;
        stepIndex_ = 0;
        ActivateStep();
        return;
    }
    // No phase has a step: the ability has been used and the state ends at once.
    Finish();
}

void BattleRoyaleAbilityAIBotSubBehavior::Tick() {
    if (finished_ || !IsActive()) return;
    auto& steps = phases_[phase_];
    if (static_cast<size_t>(stepIndex_) < steps.size()) steps[static_cast<size_t>(stepIndex_)]->Tick();
}

void BattleRoyaleAbilityAIBotSubBehavior::StopRunningStep() {
    // Once the last Deactivate step has ended, phase_ stands at 3, which is not a key; find() does
    // not add it to the map as indexing would.
    auto it = phases_.find(phase_);
    if (it == phases_.end() || static_cast<size_t>(stepIndex_) >= it->second.size()) return;
    BattleRoyaleAIBotSubBehavior* step = it->second[static_cast<size_t>(stepIndex_)].get();
    if (!step->IsActive()) return;
    // Ended from outside, not by itself: its deactivation moves no step on.
    stopping_ = true;
    step->Deactivate();
    stopping_ = false;
}

void BattleRoyaleAbilityAIBotSubBehavior::Deactivate() {
    StopRunningStep();
    BattleRoyaleAIBotSubBehavior::Deactivate();
}

void BattleRoyaleAbilityAIBotSubBehavior::NextStep() {
    // A step's Deactivate calls this however the step was ended, so a stop from outside has to be
    // told apart here.
    if (finished_ || stopping_) return;
    ++stepIndex_;
    if (static_cast<size_t>(stepIndex_) < phases_[phase_].size()) {
        ActivateStep();
        return;
    }
    // When the last step of phase 0 ends, phase_ becomes 1, the ability fires and the steps of
    // phase 1 start. If there are none, the next pass reaches phase 2 and finishes; the end of
    // phase 1's last step does the same, even if the ability still runs.
    for (;;) {
        const int32_t left = phase_;
        ++phase_;
        stepIndex_ = 0;
        if (left == static_cast<int32_t>(AbilityBehaviorPhase::PreActivate)) {
            if (BattleRoyaleBotAIController* c = Controller()) c->UseAbility();
        }
        // The deactivate phase is entered only by the ability's end.
        if (phase_ >= lastPhase_) {
            Finish();
            return;
        }
        if (!phases_[phase_].empty()) {
            ActivateStep();
            return;
        }
    }
}

void BattleRoyaleAbilityAIBotSubBehavior::OnAbilityDeactivated(const std::string&) {
    // Any ability of the bot counts: the name is not compared.
    if (!IsActive() || finished_) return;
    // Has to come before the cursor moves, as it finds the running step through the cursor.
    StopRunningStep();
    phase_ = static_cast<int32_t>(AbilityBehaviorPhase::Deactivate);
    stepIndex_ = 0;
    if (phases_[phase_].empty()) {
        Finish();
    } else {
        ActivateStep();
    }
}

void BattleRoyaleAbilityAIBotSubBehavior::Finish() {
    // Set before the state changes, so a step ended by that change cannot start another one.
    finished_ = true;
    if (!brain_) return;
    // Going back to Ability would start this behaviour again and None would leave the bot without
    // a state, so both become Exploring.
    const State back = (returnState_ == State::None || returnState_ == State::Ability) ? State::Exploring : returnState_;
    brain_->SetState(back);
}

}  // namespace BotAI
