/*
 * Schedules one progress step with the coroutine runner and keeps its handle, so that a new
 * subscription, Unsubscribe or the destructor can cancel a step still pending.
 */
#include "tutorial/GameTaskActionWait.h"

#include "core/singletons/CoroutineRunner.h"
#include "platform/engine/World.h"

namespace Quillory {

GameTaskActionWait::~GameTaskActionWait() {
    auto* world = Engine::World::CurrentOrNull();
    if (world && !world->IsQuitting()) ::Core::CoroutineRunner::StopAndClear(pending_);
}

void GameTaskActionWait::Subscribe() {
    ::Core::CoroutineRunner::StopAndClear(pending_);
    const float delay = settings_.FloatParam;
    // Even a delay of 0 goes through the runner, so the step is not added inside Subscribe itself.
    if (delay <= 0.0f) {
        pending_ = ::Core::CoroutineRunner::RunNextFrame([this] { AddProgress(1); });
    } else {
        pending_ = ::Core::CoroutineRunner::RunAfterDelay(delay, [this] { AddProgress(1); });
    }
}

void GameTaskActionWait::Unsubscribe() { ::Core::CoroutineRunner::StopAndClear(pending_); }

}  // namespace Quillory
