/*
 * Declares a step that owns its actions and points back to its tutorial without owning it. The
 * step is set up through the constructor and setters, then run with Start and Stop, and it reports
 * its end through Completed.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "progression/tasks/GameTaskActionAbstract.h"
#include "tutorial/TutorialStepActionAbstract.h"

namespace Quillory {

class TutorialInstance;

// One step of a tutorial: completes when its completion action completes, goes back to an earlier
// step when its fallback action completes, and runs its step actions while it is current.
class TutorialFlow {
public:
    // Takes ownership of both actions. Either may be null: without a completion action the step
    // cannot complete by itself. A fallback step of -1 means none.
    TutorialFlow(TutorialInstance* tutorial, std::unique_ptr<GameTaskActionAbstract> complete, std::string name,
                 std::unique_ptr<GameTaskActionAbstract> fallback = nullptr, int32_t fallbackStep = -1);
    ~TutorialFlow();
    // The subscriptions capture this, so a step must keep its address; deleting the copies also
    // rules out moves.
    TutorialFlow(const TutorialFlow&) = delete;
    TutorialFlow& operator=(const TutorialFlow&) = delete;

    TutorialInstance* Tutorial() const { return tutorial_; }
    void SetTutorial(TutorialInstance* t) { tutorial_ = t; }
    GameTaskActionAbstract* CompleteAction() const { return complete_.get(); }
    // Call only while the step is stopped. Start registers its listener on the action held then,
    // and Stop removes it by token from the action held at that time, so both must meet the same
    // object.
    void SetCompleteAction(std::unique_ptr<GameTaskActionAbstract> a) { complete_ = std::move(a); }
    GameTaskActionAbstract* FallbackAction() const { return fallback_.get(); }
    void SetFallbackAction(std::unique_ptr<GameTaskActionAbstract> a) { fallback_ = std::move(a); }
    int32_t FallbackStep() const { return fallbackStep_; }
    void SetFallbackStep(int32_t step) { fallbackStep_ = step; }
    GameTaskActionAbstract* EarlyCompleteAction() const { return early_.get(); }
    // Only stored: Start and Stop neither subscribe to this action nor run it.
    void SetEarlyCompleteAction(std::unique_ptr<GameTaskActionAbstract> a) { early_ = std::move(a); }
    bool CompletesTutorial() const { return completesTutorial_; }
    // A mark for readers of the step; completing works the same with or without it.
    void SetCompletesTutorial(bool on) { completesTutorial_ = on; }
    const std::string& Name() const { return name_; }
    bool IsStarted() const { return started_; }
    const std::vector<std::unique_ptr<TutorialStepActionAbstract>>& Actions() const { return actions_; }

    // Actions start in the order they were added. Do not add from an action's Start, as growing
    // the vector would break the loop that is running over it.
    void AddAction(std::unique_ptr<TutorialStepActionAbstract> action) { actions_.push_back(std::move(action)); }
    void Start();
    void Stop();
    // Passes the finished step, which is no longer started by then.
    Engine::Event<TutorialFlow*>& Completed() { return completed_; }

    // The text form of the completion action.
    std::string ToString() const;

private:
    void OnCompleteActionCompleted();
    void OnFallbackActionCompleted();

    TutorialInstance* tutorial_;  // the owner, which outlives its steps
    std::unique_ptr<GameTaskActionAbstract> complete_;
    std::string name_;
    std::unique_ptr<GameTaskActionAbstract> fallback_;
    int32_t fallbackStep_ = -1;
    std::unique_ptr<GameTaskActionAbstract> early_;
    bool completesTutorial_ = false;
    std::vector<std::unique_ptr<TutorialStepActionAbstract>> actions_;
    bool started_ = false;
    // Both tokens have a meaning only while started_ is true.
    Engine::Event<>::Token completeToken_ = 0;
    Engine::Event<>::Token fallbackToken_ = 0;
    Engine::Event<TutorialFlow*> completed_;
};

}  // namespace Quillory
