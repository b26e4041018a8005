/*
 * Base behaviour of the states an agent runs: it takes its name from its object, keeps the sense
 * given at creation, and reports itself finished either on request or when an interruption atom is
 * true.
 */
#include "bots/planner/AntAIState.h"

#include "bots/planner/AntAIAgent.h"
#include "bots/planner/ISense.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace Anthill::AI {

void AntAIState::Awake() { stateName_ = gameObject()->name(); }

void AntAIState::Create(Engine::GameObject&, Engine::Component* sense) {
    sense_ = sense;
    // Read again here, so a rename since Awake is picked up.
    stateName_ = gameObject()->name();
}

// Null when the stored component does not implement ISense.
ISense* AntAIState::Sense() const { return dynamic_cast<ISense*>(sense_.Get()); }

bool AntAIState::IsFinished(AntAIAgent& agent, const AntAICondition& worldState) {
    return finished_ || OverlapInterrupts(agent, worldState);
}

bool AntAIState::OverlapInterrupts(AntAIAgent& agent, const AntAICondition& worldState) {
    for (const auto& atom : Interruptions) {
        // An unknown atom name is added to the planner while there is room; with a full table the
        // index is -1, which reads as false.
        if (worldState.GetValue(agent.planner.GetAtomIndex(atom))) return true;
    }
    return false;
}

void AntAIState::Register(Engine::ComponentRegistry& registry) {
    registry.Register<AntAIState>("AntAIState").Field("Interruptions", &AntAIState::Interruptions);
}

}  // namespace Anthill::AI
