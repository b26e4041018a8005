/*
 * Supplies the tutorial-specific parts of the shared brain core: the state table, the controller
 * and its parameters, and one sub-behaviour per state. The core works with plain integers, so
 * states are cast on the way in and out. Sub-behaviours come from a world service, with a plain
 * one as the fallback.
 */
#include "bots/brains/TutorialBotBrain.h"

#include "bots/TutorialBotAIController.h"
#include "bots/TutorialBotParameters.h"
#include "bots/brains/IBotSubBehaviors.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Services.h"
#include "platform/engine/World.h"

namespace BotAI {

const char* TutorialBotBrain::StateName(State state) {
    switch (state) {
        case State::Dead: return "Dead";
        case State::FirstSteps: return "FirstSteps";
        case State::Exploring: return "Exploring";
        case State::Skirmish: return "Skirmish";
        case State::Chasing: return "Chasing";
        case State::Retreat: return "Retreat";
        default: return "None";
    }
}

// Maps the core's roles onto this brain's states. FirstSteps and Chasing have no role of their own
// and appear only in the list of states, and None is not listed at all.
BotBrainCore::Definition TutorialBotBrain::BrainDefinition() {
    Definition d;
    d.exploring = int32_t(State::Exploring);
    d.skirmish = int32_t(State::Skirmish);
    d.retreat = int32_t(State::Retreat);
    d.dead = int32_t(State::Dead);
    for (State s : {State::Dead, State::FirstSteps, State::Exploring, State::Skirmish, State::Chasing, State::Retreat})
        d.states.push_back(int32_t(s));
    d.stateSwitchDelays = {0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f};
    d.obstacleStepTowardTarget = true;
    d.logsDecisions = true;
    d.needsModeController = true;
    d.logTag = "[TutorialBotBrain] ";
    return d;
}

TutorialBotBrain::TutorialBotBrain(BaseBotAIController& controller) : BotBrainCore(BrainDefinition()) {
    InitOnce(controller);
}

TutorialBotAIController* TutorialBotBrain::TutorialController() const { return tutorialController_.Get(); }
// The conversion to the base pointer needs the complete controller type, which the header only
// declares.
BaseBotAIController* TutorialBotBrain::ModeController() const { return tutorialController_.Get(); }

FightingBotParameters* TutorialBotBrain::ModeParameters() const {
    const TutorialBotAIController* c = tutorialController_.Get();
    return c ? c->TutorialParameters() : nullptr;
}

void TutorialBotBrain::BindModeController(BaseBotAIController& controller) {
    // Any other controller gives null, and the controller and parameter getters then return null
    // too.
    tutorialController_ = dynamic_cast<TutorialBotAIController*>(&controller);
}

// The sub-behaviours keep a plain pointer to this brain, so they are dropped while its own members
// still exist.
TutorialBotBrain::~TutorialBotBrain() { DropSubBehaviors(); }

std::unique_ptr<BotCoreSubBehavior> TutorialBotBrain::MakeSubBehavior(int32_t state) {
    Engine::World* world = Controller() ? Controller()->world() : nullptr;
    std::unique_ptr<TutorialBotSubBehavior> b =
        world ? Engine::Services::Of(*world).Get<IBotSubBehaviors>().ForTutorial(State(state), *this) : nullptr;
    // No world, or a service with nothing for this state, still yields an object, so the result is
    // never null.
    if (!b) b = std::make_unique<TutorialBotSubBehavior>(*this);
    return b;
}

TutorialBotSubBehavior* TutorialBotBrain::GetSubBehavior(State state) const {
    // Every sub-behaviour of this brain is a tutorial one (made above).
    return static_cast<TutorialBotSubBehavior*>(CoreSubBehavior(int32_t(state)));
}

TutorialBotSubBehavior* TutorialBotBrain::CurrentSubBehavior() const {
    return static_cast<TutorialBotSubBehavior*>(CurrentCoreSubBehavior());
}

}  // namespace BotAI
