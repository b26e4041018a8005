/*
 * Scripts the tutorial bot's opening as a small step machine: wait, walk to the first defence
 * point, shoot, then move to the second and start Skirmish. Tick advances steps 0 to 2, but only
 * the bot's own shot, heard through an event that Bind subscribes to, leads to step 3. A delayed
 * coroutine then gives the second move order. With fewer than two usable points the script is
 * skipped for Skirmish.
 */
#include "bots/behaviors/TutorialBotFirstStepsBehavior.h"

#include "bots/BotPointsOfInterestController.h"
#include "bots/TutorialBotAIController.h"
#include "bots/brains/TutorialBotBrain.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "platform/engine/Debug.h"

namespace BotAI {

using CState = BaseBotAIController::ControllerState;
using State = TutorialBotState;

namespace {
constexpr const char* kTag = "[TutorialBotFirstStepsBehavior] ";
}

TutorialBotFirstStepsBehavior::TutorialBotFirstStepsBehavior(BotBrain& brain) { Initialise(brain); }

// Both the event handler and the coroutine hold a raw pointer to this object, so both are removed
// here.
TutorialBotFirstStepsBehavior::~TutorialBotFirstStepsBehavior() {
    Unsubscribe();
    if (relocate_.IsRunning() && controller_) controller_->StopCoroutine(relocate_);
}

void TutorialBotFirstStepsBehavior::Bind(BotBrain& brain) {
    TutorialBotSubBehavior::Bind(brain);
    PlayerBaseEntity* e = BotEntity();
    if (!e) return;
    // The entity is remembered so that Unsubscribe removes the handler from the one it was added
    // to, or does nothing if that one is gone.
    subscribed_ = e;
    e->ShootAtTarget.Add(Engine::EventKey::Of(this), [this](auto&&...) { OnOwnShot(); }).Detach();
}

void TutorialBotFirstStepsBehavior::Unsubscribe() {
    if (PlayerBaseEntity* e = subscribed_.Get()) e->ShootAtTarget.Remove(Engine::EventKey::Of(this));
    subscribed_ = nullptr;
}

void TutorialBotFirstStepsBehavior::Activate() {
    TutorialBotSubBehavior::Activate();
    const BotPointsOfInterestController* points = BotPointsOfInterestController::Instance();
    defencePoints = points ? points->GetPoints(0, PointOfInterestType::Defence)
                           : BotPointsOfInterestController::PointList{};
    step = 0;
    startTime = Now() + kStartWait;
    // The size is tested first, so the two elements are read only when they exist.
    if (defencePoints.size() < 2 || !defencePoints[0] || !defencePoints[1]) {
        Engine::Debug::LogError(std::string(kTag) + "the level has " + std::to_string(defencePoints.size()) +
                                " common defence points, two are needed; the bot starts fighting");
        if (brain_) brain_->SetState(State::Skirmish);
        return;
    }
    firstPoint = defencePoints[0]->Position();
    firstPoint.y = 0.0f;
}

void TutorialBotFirstStepsBehavior::Tick() {
    // The size test also covers the case where Activate gave up on the script and left no second
    // point.
    if (!brain_ || !controller_ || defencePoints.size() < 2) return;
    switch (step) {
        case 0:
            if (Now() < startTime) return;
            brain_->MoveTowards(false, firstPoint, 0.0f);
            step = 1;
            return;
        case 1:
            // Arrival is measured by squared distance; shooting starts on the following tick.
            if (SqrDistance(BotPosition(), firstPoint) <= kArrivedSqr) step = 2;
            return;
        case 2:
            // Step 2 has no exit of its own: the bot keeps shooting until OnOwnShot sets step 3.
            controller_->SetState(CState::Shooting, 0.0f);
            return;
        default:
            // Step 3 is entered before the delayed move order, so these ticks just measure the
            // distance while the bot waits.
            if (SqrDistance(BotPosition(), secondPoint) <= kArrivedSqr) {
                controller_->SetState(CState::StayOnSpot, 0.0f);
                brain_->SetState(State::Skirmish);
            }
            return;
    }
}

void TutorialBotFirstStepsBehavior::OnOwnShot() {
    // A shot in any of the steps 0 to 2 triggers the move, even one fired before the first point
    // is reached; the step test keeps it from happening twice.
    if (!IsActive() || step == 3 || !controller_ || defencePoints.size() < 2 || !defencePoints[1]) return;
    Unsubscribe();
    step = 3;
    // The point is stored before the coroutine starts, because both the coroutine and Tick read
    // it.
    secondPoint = defencePoints[1]->Position();
    secondPoint.y = 0.0f;
    relocate_ = controller_->StartCoroutine([](TutorialBotFirstStepsBehavior* self, float delay) -> Engine::Routine {
        co_await Engine::WaitForSeconds(delay);
        // The handle is cleared once the wait is over, so the destructor does not try to stop a
        // routine that is already finishing.
        self->relocate_ = nullptr;
        if (self->brain_) self->brain_->MoveTowards(false, self->secondPoint, 0.0f);
    }(this, kRelocateDelay));
}

}  // namespace BotAI
