/*
 * Runs one tutorial from its settings. The constructor creates the conditions and has the
 * definition build the steps; Start then enters step 0. A step's Completed event leads to
 * CompleteStep, which raises the shared StepCompleted event and asks GoToStep for the next index.
 * GoToStep passes the step to SetCurrentStep or, past the end, stops and saves. Whether the
 * tutorial is completed is read from the progress slot, not kept here.
 */
#include "tutorial/TutorialInstance.h"

#include "platform/engine/World.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/slots/TutorialsSlot.h"
#include "progress/sync/ProgressOperations.h"
#include "tutorial/GameConditionFactory.h"
#include "tutorial/TutorialFactory.h"
#include "tutorial/TutorialSystem.h"

namespace Quillory {

namespace {
void Log(const std::string& line) { TutorialSystem::Logger().Log(line); }
}  // namespace

TutorialInstance::Statics& TutorialInstance::S() { return Engine::World::Current().Statics<TutorialInstance>(); }

// The definition receives this instance while it is still under construction, so id, settings and
// conditions are filled in first; the start places are added only after the steps are built.
TutorialInstance::TutorialInstance(TutorialId id, TutorialSettings settings) : id_(id), settings_(std::move(settings)) {
    for (const auto& c : settings_.GameConditionSettings) {
        if (auto condition = GameConditionFactory::Create(c)) conditions_.push_back(std::move(condition));
    }
    definition_ = TutorialFactory::CreateDefinition(*this);
    if (definition_) definition_->BuildSteps();
    for (const auto& place : settings_.StartPlaces) AddStartPlace(place);
}

TutorialInstance::~TutorialInstance() {
    // Leave the current step before the steps go, so no action keeps listening.
    auto* world = Engine::World::CurrentOrNull();
    // The handler is removed before Stop, so a completion raised while stopping cannot call
    // CompleteStep on an instance that is being destroyed. With no world, or one that is quitting,
    // the step is left alone.
    if (current_ && world && !world->IsQuitting()) {
        current_->Completed().Remove(currentToken_);
        current_->Stop();
    }
    current_ = nullptr;
}

bool TutorialInstance::IsCompleted() const {
    auto* slot = ProgressSlotRegistry::GetAs<TutorialsSlot>(ProgressSlotId::Tutorials);
    return slot && slot->IsCompleted(static_cast<int32_t>(id_));
}

const std::vector<std::unique_ptr<TutorialFlow>>& TutorialInstance::Steps() const {
    return definition_ ? definition_->Steps() : noSteps_;
}

int32_t TutorialInstance::IndexOf(const TutorialFlow* step) const {
    const auto& steps = Steps();
    for (size_t i = 0; i < steps.size(); ++i)
        if (steps[i].get() == step) return static_cast<int32_t>(i);
    return -1;
}

bool TutorialInstance::AreConditionsFulfilled() const {
    for (const auto& c : conditions_)
        if (!c->IsFulfilled()) return false;
    // A tutorial without conditions counts as fulfilled.
    return true;
}

// The handler hears each condition separately, so a call does not mean that the others are met;
// AreConditionsFulfilled gives the joint answer.
void TutorialInstance::WatchConditions(const Engine::EventKey& key, std::function<void()> handler) {
    for (const auto& c : conditions_) {
        c->StartWatching();
        c->Fulfilled().AddHandler(key, handler);
    }
}

void TutorialInstance::StopWatchingConditions(const Engine::EventKey& key) {
    for (const auto& c : conditions_) {
        c->StopWatching();
        c->Fulfilled().Remove(key);
    }
}

void TutorialInstance::Start() {
    Log("Start tutorial: " + TutorialIdName(id_));
    GoToStep(0);
}

// Leaves the current step without recording the tutorial as completed.
void TutorialInstance::Stop() {
    Log("Stop tutorial: " + TutorialIdName(id_));
    SetCurrentStep(nullptr);
}

void TutorialInstance::GoToStep(int32_t index) {
    Log("Set next tutorial step. Tutorial: " + TutorialIdName(id_) + ", step: ??? -> " + std::to_string(index));
    const auto& steps = Steps();
    // With three steps, index 3 is the normal end; a negative index takes the same path.
    if (index < 0 || index >= static_cast<int32_t>(steps.size())) {
        // Stopping comes first, so IsRunning is already false when the Completed handlers run.
        Stop();
        SaveCompleted();
        return;
    }
    TutorialFlow* step = steps[static_cast<size_t>(index)].get();
    // A step whose early action is already met is never started, yet still raises StepCompleted.
    // CompleteStep calls GoToStep again, so a run of such steps is passed in nested calls, and the
    // previous step stays current until another is entered or the list ends.
    if (auto* early = step->EarlyCompleteAction(); early && early->IsAlreadyMet()) {
        Log("Complete step " + step->ToString() + " beause of early complete action: " + TutorialIdName(id_));
        CompleteStep(step);
        return;
    }
    SetCurrentStep(step);
}

void TutorialInstance::SetCurrentStep(TutorialFlow* step) {
    if (current_) {
        Log("Stop step " + std::to_string(CurrentStepIndex()) + " of tutorial " + TutorialIdName(id_));
        current_->Stop();
        current_->Completed().Remove(currentToken_);
    }
    // Set before Start, because a starting step can call back into this class, which must then
    // find it as the current one.
    current_ = step;
    if (!step) return;
    Log("Start step " + std::to_string(IndexOf(step)) + " of tutorial " + TutorialIdName(id_));
    step->Start();
    // The step may have been left while it started (a step action completed the tutorial).
    if (current_ == step) currentToken_ = step->Completed().Add([this](TutorialFlow* s) { CompleteStep(s); }).Detach();
}

void TutorialInstance::AddStartPlace(const std::string& place) { startPlaces_.Add(kStartPlacePrefix + place); }

void TutorialInstance::CompleteStep(TutorialFlow* step) {
    S().StepCompleted.Raise(this, step);
    const int32_t i = IndexOf(step);
    Log("Complete step " + std::to_string(i) + ". Tutorial: " + TutorialIdName(id_));
    GoToStep(i + 1);
    // By now the next step has been entered, so a step marked this way can record the completion
    // while later steps still run.
    if (step->CompletesTutorial()) SaveCompleted();
}

void TutorialInstance::SaveCompleted() {
    // Both a completing step and the end of the list lead here; once the slot reports the tutorial
    // as completed, nothing is written or raised again.
    if (IsCompleted()) return;
    Log("Save tutorial as completed: " + TutorialIdName(id_));
    ProgressOperations::TutorialComplete(static_cast<int32_t>(id_), "");
    S().Completed.Raise(this);
}

std::string TutorialInstance::ToString() const { return "Tutorial: id=" + TutorialIdName(id_); }

}  // namespace Quillory
