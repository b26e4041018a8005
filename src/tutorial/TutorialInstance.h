/*
 * Declares the step-by-step state of one tutorial. The position is the pointer current_ into the
 * steps that the definition owns, and both the index and IsRunning are derived from it, so there
 * is no separate flag to keep in step. Completion comes from saved progress and can be true while
 * a step is still current. Start does not test CanStart; that is up to the caller.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/tools/TagSet.h"
#include "platform/engine/Event.h"
#include "tutorial/GameConditionAbstract.h"
#include "tutorial/TutorialFlow.h"
#include "tutorial/TutorialSettings.h"
#include "tutorial/TutorialStepsBuilder.h"

namespace Quillory {

// A loaded tutorial: its configuration entry, conditions, start places and definition; moves from
// step to step and records itself completed after the last one.
class TutorialInstance {
public:
    // AddStartPlace puts this in front of each place, so "Lobby" is held as
    // "TutorialStartPlace.Lobby"; look places up in StartPlaces() by the full tag.
    static constexpr const char* kStartPlacePrefix = "TutorialStartPlace.";
    // Reached through the current world, so a handler hears all of its tutorials and tells them
    // apart by the instance argument.
    struct Statics {
        Engine::Event<TutorialInstance*, TutorialFlow*> StepCompleted;
        Engine::Event<TutorialInstance*> Completed;
    };
    static Statics& S();
    static Engine::Event<TutorialInstance*, TutorialFlow*>& StepCompleted() { return S().StepCompleted; }
    static Engine::Event<TutorialInstance*>& Completed() { return S().Completed; }

    // Builds the conditions and the definition (which builds its steps).
    TutorialInstance(TutorialId id, TutorialSettings settings);
    ~TutorialInstance();
    // The handler on the current step captures this, and the definition was created from this
    // object, so a copy would leave both tied to the original. Deleting the copy also rules out
    // implicit moves: the object stays at its address.
    TutorialInstance(const TutorialInstance&) = delete;
    TutorialInstance& operator=(const TutorialInstance&) = delete;

    TutorialId Id() const { return id_; }
    const TutorialSettings& Settings() const { return settings_; }
    int32_t Order() const { return settings_.Order(); }
    int32_t Priority() const { return settings_.Priority(); }
    bool Enabled() const { return settings_.Enabled(); }
    TutorialStartTriggerType StartTriggerType() const { return settings_.StartTriggerType; }
    const ZAZozidur::TagSet& StartPlaces() const { return startPlaces_; }
    const std::vector<std::unique_ptr<GameConditionAbstract>>& Conditions() const { return conditions_; }
    TutorialStepsBuilder* Definition() const { return definition_.get(); }

    bool IsCompleted() const;
    const std::vector<std::unique_ptr<TutorialFlow>>& Steps() const;
    TutorialFlow* CurrentStep() const { return current_; }
    // -1 stands for no current step, which is what IsRunning tests.
    int32_t CurrentStepIndex() const { return current_ ? IndexOf(current_) : -1; }
    int32_t IndexOf(const TutorialFlow* step) const;
    bool IsRunning() const { return CurrentStepIndex() != -1; }
    bool HasDefinition() const { return definition_ != nullptr; }
    bool AreConditionsFulfilled() const;
    // Enabled(), the trigger type and the start places are not looked at here.
    bool CanStart() const { return !IsCompleted() && !IsRunning() && AreConditionsFulfilled(); }

    // The handler is added to every condition's Fulfilled; the same key removes it again.
    void WatchConditions(const Engine::EventKey& key, std::function<void()> handler);
    void StopWatchingConditions(const Engine::EventKey& key);

    void Start();
    void Stop();
    void GoToStep(int32_t index);
    void SetCurrentStep(TutorialFlow* step);
    void AddStartPlace(const std::string& place);
    void CompleteStep(TutorialFlow* step);
    void SaveCompleted();

    // "Tutorial: id={name}"
    std::string ToString() const;

private:
    TutorialId id_;
    TutorialSettings settings_;
    std::vector<std::unique_ptr<GameConditionAbstract>> conditions_;
    // Owns the steps, so the destructor leaves the current step before this member is released.
    std::unique_ptr<TutorialStepsBuilder> definition_;
    ZAZozidur::TagSet startPlaces_;
    TutorialFlow* current_ = nullptr;  // one of the definition's steps
    // Identifies the handler on current_'s Completed event; set only once the step has started and
    // is still current.
    Engine::Event<TutorialFlow*>::Token currentToken_ = 0;
    // Stays empty; gives Steps() something to refer to when there is no definition.
    std::vector<std::unique_ptr<TutorialFlow>> noSteps_;
};

}  // namespace Quillory
