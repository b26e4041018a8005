/*
 * Runs a planning agent: senses fill in the world state, the planner turns it and the goal into a
 * plan, and the first action of that plan names the state to run. Init must come first, as it
 * loads the scenario and builds one child object per distinct state. After that, Execute runs the
 * current state and thinks again at intervals. At most one state object is current, and changes go
 * through SetState, which leaves the old state before entering the new.
 */
#include "bots/planner/AntAIAgent.h"

#include "bots/planner/AntAIState.h"
#include "bots/planner/BotRandom.h"
#include "bots/planner/ISense.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace Anthill::AI {

AntAIAgent::Statics& AntAIAgent::S() { return Engine::World::Current().Statics<AntAIAgent>(); }

// Marks the agent as failed as well as logging; Execute and Think then return at once.
void AntAIAgent::Fail(const std::string& message) {
    failed_ = true;
    Engine::Debug::LogError(message, this);
}

void AntAIAgent::Init(Engine::Component* mobSense) {
    const std::string objectName = gameObject()->name();
    // A random first delay keeps agents made together from all thinking on the same frame. With an
    // interval of 0.5 and a draw of 0.4, the first timed think is due after 0.2.
    thinkTimer_ = thinkInterval * BotAI::BotRandom::Range(0.0f, 1.0f);
    senses_.clear();
    for (ISense* s : gameObject()->GetComponents<ISense>()) {
        if (auto* c = dynamic_cast<Engine::Component*>(s)) senses_.emplace_back(c);
    }
    if (senses_.empty()) {
        Engine::Debug::LogWarning("AIAgent `" + objectName + "` have no sensors for collection conditions of the world state.", this);
    }
    if (!hasScenario_) {
        Fail("Have no specified AI Scenario for `" + objectName + "` object.");
        return;
    }
    planner.LoadScenario(scenario_);
    states_.clear();
    for (const auto& action : scenario_.actions) {
        if (!action.state) {
            Fail("Have no state template for the action `" + action.name + "` of `" + objectName + "`.");
            continue;
        }
        // A throwaway action, used only to get the state name by the same rule as the planner's
        // actions.
        AntAIAction tmp(action.name, 0);
        tmp.SetState(action.state);
        // Actions that share a state share one object.
        if (HasState(tmp.stateName)) continue;
        Engine::GameObject* go = Engine::Resources::Current().Instantiate(*action.state, transform());
        AntAIState* state = go ? go->GetComponent<AntAIState>() : nullptr;
        if (!state) {
            Fail("The state template `" + tmp.stateName + "` of `" + objectName + "` has no state.");
            if (go) world()->Destroy(go);
            continue;
        }
        go->SetName(tmp.stateName);
        state->Create(*gameObject(), mobSense);
        // States wait inactive until SetState activates the chosen one.
        go->SetActive(false);
        states_.emplace_back(state);
    }
    // The loop carries on after a bad action so that each one is logged, and the agent stops here.
    if (failed_) return;
    SetDefaultState();
    SetDefaultGoal();
    Think();
}

void AntAIAgent::Update() {
    // The match check is a callback kept per world; until it is set, the agent stays idle.
    if (manualUpdate || !S().isMatchRunning || !S().isMatchRunning()) return;
    Execute(Engine::Time::deltaTime(), Engine::Time::timeScale());
}

void AntAIAgent::Execute(float deltaTime, float timeScale) {
    if (failed_) return;
    if (AntAIState* s = currentState_.Get()) s->Execute(deltaTime, timeScale);
    thinkTimer_ -= deltaTime;
    if (thinkTimer_ < 0) {
        // The overshoot is dropped, so a long frame causes one think and not several: 0.1 left and
        // a frame of 0.3 give -0.2, and the timer restarts at the full interval.
        thinkTimer_ = thinkInterval;
        Think();
    }
}

void AntAIAgent::Think() {
    if (failed_) return;
    for (const auto& ref : senses_) {
        if (auto* sense = dynamic_cast<ISense*>(ref.Get())) sense->CollectConditions(*this, worldState);
    }
    AntAIState* current = currentState_.Get();
    // No state is current after a switch to an unknown name, so the agent recovers through the
    // default one and plans on a later think.
    if (!current) {
        SetDefaultState();
        return;
    }
    // A finished state is switched with force, so it is left and entered again even if the plan
    // picks it once more. An unfinished one that may be interrupted gives way only to a state of
    // another name.
    bool force = true;
    if (!current->IsFinished(*this, worldState)) {
        if (!current->AllowInterrupting() || keepUnfinishedState) return;
        force = false;
    }
    SetState(SelectNewState(worldState), force);
}

std::string AntAIAgent::SelectNewState(const AntAICondition& world) {
    const AntAIAction* fallbackAction = planner.GetDefaultAction();
    const std::string fallback = fallbackAction ? fallbackAction->stateName : std::string();
    if (!goal_) return fallback;
    planner.MakePlan(currentPlan, world, *goal_);
    // Only a failed plan without steps falls back to the default; a failed one that has steps is
    // still followed from its first.
    if (!currentPlan.isSuccess && currentPlan.Count() == 0) return fallback;
    const AntAIAction* action = planner.FindAction(currentPlan[0]);
    return action && action->State() ? action->stateName : fallback;
}

AntAIState* AntAIAgent::FindState(const std::string& name) const {
    for (const auto& s : states_) {
        if (s && s->Name() == name) return s.Get();
    }
    return nullptr;
}

bool AntAIAgent::HasState(const std::string& name) const { return FindState(name) != nullptr; }

AntAIState* AntAIAgent::CurrentState() const { return currentState_.Get(); }

// Leaves the current state before looking up the next, so an unknown name ends with no current
// state. Without force, asking for the current name changes nothing.
void AntAIAgent::SetState(const std::string& name, bool force) {
    if (AntAIState* current = currentState_.Get()) {
        if (!force && current->Name() == name) return;
        current->Exit();
        current->gameObject()->SetActive(false);
        currentState_ = nullptr;
    }
    AntAIState* next = FindState(name);
    if (!next) {
        Engine::Debug::LogWarning("Can't find state `" + name + "` for `" + gameObject()->name() + "` AI Agent.", this);
        return;
    }
    currentState_ = next;
    // The object is activated before Reset and Enter, so both run on an active state.
    next->gameObject()->SetActive(true);
    next->Reset();
    next->Enter();
}

void AntAIAgent::SetDefaultState() {
    const AntAIAction* action = planner.GetDefaultAction();
    if (!action) {
        Fail("Can't find default action for `" + gameObject()->name() + "` AI Agent.");
        return;
    }
    // Forced, so that the default state restarts even when it is already current.
    SetState(action->stateName, true);
}

void AntAIAgent::SetDefaultGoal() {
    goal_ = planner.GetDefaultGoal();
    if (!goal_) Fail("Can't find default goal for `" + gameObject()->name() + "` AI Agent.");
}

void AntAIAgent::SetGoal(const std::string& name) {
    goal_ = planner.FindGoal(name);
    if (!goal_) Fail("Can't find goal `" + name + "` for `" + gameObject()->name() + "` AI Agent.");
}

void AntAIAgent::Register(Engine::ComponentRegistry& registry) {
    registry.Register<AntAIAgent>("AntAIAgent")
        .Field("manualUpdate", &AntAIAgent::manualUpdate)
        .Field("thinkInterval", &AntAIAgent::thinkInterval)
        .Setter("scenario", [](AntAIAgent& a, const Engine::Json& j) {
            // A scenario asset by path, or the scenario itself.
            if (j.is_string()) {
                auto& resources = Engine::Resources::Current();
                const auto path = j.get<std::string>();
                auto doc = resources.Exists(path) ? resources.LoadJson(path) : nullptr;
                // A path that cannot be loaded is logged and leaves the agent's scenario
                // unchanged.
                if (!doc) {
                    Engine::Debug::LogError("[AntAIAgent] no scenario \"" + path + "\"");
                    return;
                }
                a.SetScenario(AntAIScenario::FromJson(path, *doc));
            } else {
                a.SetScenario(AntAIScenario::FromJson(j.value("name", std::string("Scenario")), j));
            }
        });
}

}  // namespace Anthill::AI
