/*
 * Runs one tutorial step. Start listens to the completion and fallback actions and then starts the
 * step actions; a completion stops the step, sends its analytics and raises Completed, while a
 * fallback asks the tutorial to change step. The started flag guards all of these paths.
 */
#include "tutorial/TutorialFlow.h"

#include "progress/analytics/AnalyticsEvents.h"
#include "progress/analytics/InhouseAnalytics.h"
#include "progress/sync/ProgressOperation.h"
#include "progress/sync/ProgressSyncManager.h"
#include "progress/data/EnumText.h"
#include "progression/tasks/GameTaskActionType.h"
#include "tutorial/TutorialInstance.h"

namespace Quillory {

TutorialFlow::TutorialFlow(TutorialInstance* tutorial, std::unique_ptr<GameTaskActionAbstract> complete, std::string name,
                           std::unique_ptr<GameTaskActionAbstract> fallback, int32_t fallbackStep)
    : tutorial_(tutorial),
      complete_(std::move(complete)),
      name_(std::move(name)),
      fallback_(std::move(fallback)),
      fallbackStep_(fallbackStep) {}

TutorialFlow::~TutorialFlow() {
    auto* world = Engine::World::CurrentOrNull();
    // During quitting, or with no world, the objects that Stop would reach may already be gone.
    if (world && !world->IsQuitting()) Stop();
}

void TutorialFlow::Start() {
    if (started_) return;
    if (complete_) {
        // The listener is added before Subscribe and detached, so it lasts until Stop removes it
        // by its token.
        completeToken_ = complete_->Completed().Add([this] { OnCompleteActionCompleted(); }).Detach();
        complete_->Subscribe();
    }
    if (fallback_) {
        fallbackToken_ = fallback_->Completed().Add([this] { OnFallbackActionCompleted(); }).Detach();
        fallback_->Subscribe();
    }
    // Set after both subscriptions but before the actions run, so that an action can complete the
    // step from its own Start.
    started_ = true;
    for (const auto& action : actions_) {
        if (!started_) break;  // an action completed or left the step while it started
        action->Start();
    }
}

void TutorialFlow::Stop() {
    if (!started_) return;
    if (complete_) {
        complete_->Completed().Remove(completeToken_);
        complete_->Unsubscribe();
    }
    if (fallback_) {
        fallback_->Completed().Remove(fallbackToken_);
        fallback_->Unsubscribe();
    }
    // Stops actions that were never started as well: if the first of three completes the step, the
    // other two still get Stop.
    for (const auto& action : actions_) action->Stop();
    started_ = false;
}

void TutorialFlow::OnCompleteActionCompleted() {
    // A report during the action's own Subscribe, before the step runs, is not a completion: the
    // owner does not listen yet, and the step would stay started with nobody to leave it.
    if (!started_) return;
    Stop();
    if (!name_.empty() && tutorial_) {
        auto& sync = ProgressSyncManager::Instance();
        sync.BeginChanges(ProgressOperation::Analytics);
        Analytics::AnalyticsEvents::SendTutorialStep(Analytics::InhouseAnalytics::Instance(), tutorial_->IndexOf(this),
                                                     name_, TutorialIdName(tutorial_->Id()));
        sync.EndChanges();
    }
    // Raised last, with the step already stopped, so a listener may move the tutorial on. Unnamed
    // steps skip the analytics but still get here.
    completed_.Raise(this);
}

void TutorialFlow::OnFallbackActionCompleted() {
    if (!started_) return;
    // With -1 there is nowhere to go back to and the step simply stays current.
    if (fallbackStep_ != -1 && tutorial_) tutorial_->GoToStep(fallbackStep_);
}

std::string TutorialFlow::ToString() const {
    return complete_ ? EnumText::Name(complete_->Settings().Type) : std::string("none");
}

}  // namespace Quillory
