/*
 * Answers a sign-in request with false on the next frame, from a routine whose handle is kept so a
 * newer request can replace it.
 */
#include "net/social/AmazonSocialIdProvider.h"

#include <exception>

#include "core/singletons/CoroutineRunner.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"

namespace Quillory {

namespace {
Engine::Routine FailNextFrame(SocialIdProvider::OnFinish onFinish) {
    co_await Engine::NextFrame{};
    if (onFinish) onFinish(false);
}
}  // namespace

void AmazonSocialIdProvider::Authenticate(OnFinish onFinish) {
    try {
        // A request still waiting is stopped here, so its onFinish is not called; the newest
        // caller gets the answer.
        if (routine_) Core::CoroutineRunner::StopAndClear(routine_);
        routine_ = Core::CoroutineRunner::Start(FailNextFrame(std::move(onFinish)));
    } catch (const std::exception& e) {
        Engine::Debug::LogError(Engine::Format("Exception in auth social amazon: {0}", std::string(e.what())));
    }
}

}  // namespace Quillory
