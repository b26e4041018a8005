/*
 * Polls the sign-in state once per frame from a coroutine that Subscribe starts and that
 * Unsubscribe or the destructor stops.
 */
#include "tutorial/GameTaskActionAuthenticate.h"

#include "core/platform/StorePlatform.h"
#include "core/singletons/CoroutineRunner.h"
#include "net/social/SocialAuthenticator.h"
#include "platform/engine/World.h"

namespace Quillory {

GameTaskActionAuthenticate::~GameTaskActionAuthenticate() {
    auto* world = Engine::World::CurrentOrNull();
    // The routine works on this object, so it must not outlive it; the runner is left alone when
    // there is no world or it is quitting.
    if (world && !world->IsQuitting()) ::Core::CoroutineRunner::StopAndClear(routine_);
}

bool GameTaskActionAuthenticate::IsAlreadyMet() {
    if (::Core::StorePlatform::RuntimePlatformCode() == ::Core::StorePlatform::IPhonePlatformCode) return true;
    return SocialAuthenticator::IsAuthenticated();
}

void GameTaskActionAuthenticate::Subscribe() {
    ::Core::CoroutineRunner::StopAndClear(routine_);
    routine_ = ::Core::CoroutineRunner::Start(Watch());
}

void GameTaskActionAuthenticate::Unsubscribe() { ::Core::CoroutineRunner::StopAndClear(routine_); }

Engine::Routine GameTaskActionAuthenticate::Watch() {
    // The loop has no exit of its own, so it ends only when the routine is stopped.
    while (true) {
        if (IsAlreadyMet()) AddProgress(1);
        co_await Engine::NextFrame{};
    }
}

}  // namespace Quillory
