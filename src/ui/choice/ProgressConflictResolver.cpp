/*
 * Finds out whether the bound account and the own one call for a decision, and runs that decision
 * as a coroutine. StartChoice raises the running flag, the routine fetches the other progress,
 * fills the window and waits for the pick, then runs the matching callback. The decided pair of
 * ids is remembered per world, so the same conflict is not raised twice in a row. Missing hooks
 * fall back to defaults.
 */
#include "ui/choice/ProgressConflictResolver.h"

#include "core/singletons/CoroutineRunner.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "progress/slots/base/ProgressConverter.h"
#include "ui/choice/ChooseProgressWindow.h"
#include "core/tools/NicknameText.h"

namespace Quillory {

namespace {

ProgressDisplay DisplayOf(const Engine::Json& slots) {
    ProgressDisplay d = ProgressConverter::ToDisplay(&slots);
    // The nickname is stripped of markup before it reaches the labels; an absent one stays absent.
    if (d.nick) d.nick = NicknameText::StripMarkup(*d.nick);
    return d;
}

}  // namespace

ProgressConflictResolver::Statics& ProgressConflictResolver::S() {
    return Engine::World::Current().Statics<ProgressConflictResolver>();
}

ProgressConflictResolver::Hooks& ProgressConflictResolver::GetHooks() { return S().hooks; }
bool ProgressConflictResolver::IsRunning() { return S().runningFlag; }
const std::pair<std::string, std::string>& ProgressConflictResolver::LastDecided() { return S().lastDecided; }

bool ProgressConflictResolver::NeedsChoice() {
    auto& s = S();
    const std::string bound = s.hooks.boundPlayerId ? s.hooks.boundPlayerId() : std::string();
    if (bound.empty()) return false;
    const std::string own = MyPlayerInfo::PlayerId();
    if (bound == own) return false;
    // The pair counts as decided in either order. After a choice between own A and bound B the
    // stored pair is {A, B}; it matches bound B with own A, and also bound A with own B once the
    // accounts have changed places.
    if (s.lastDecided == std::make_pair(bound, own) || s.lastDecided == std::make_pair(own, bound)) return false;
    if (s.runningFlag) return false;
    return !ChooseProgressWindow::IsShown();
}

void ProgressConflictResolver::StartChoice(const std::string& currentId, const std::string& bindedPlayerId,
                                           Action onLocal, Action onServer, ProgressChoise windowType,
                                           Engine::Transform* parentObject) {
    auto& s = S();
    if (s.runningFlag) return;
    // Raised before the routine starts, so that a routine that ends early can clear the flag
    // without it being set again afterwards.
    s.runningFlag = true;
    s.running = Core::CoroutineRunner::Start(ChoiceRoutine(currentId, bindedPlayerId, std::move(onLocal),
                                                           std::move(onServer), windowType, parentObject));
}

// Takes the strings and callbacks by value, because the coroutine lives on across frames after
// StartChoice has returned. The parent is held as a Ref and looked up again after the wait.
Engine::Routine ProgressConflictResolver::ChoiceRoutine(std::string currentId, std::string bindedPlayerId,
                                                        Action onLocal, Action onServer, ProgressChoise windowType,
                                                        Engine::Ref<Engine::Transform> parent) {
    auto& s = S();
    Engine::Task<Engine::Json> task = s.hooks.requestProgress ? s.hooks.requestProgress(bindedPlayerId)
                                                              : Engine::Task<Engine::Json>::FromResult(Engine::Json::object());
    while (task.IsValid() && !task.IsCompleted()) co_await Engine::NextFrame{};
    Engine::Transform* p = parent.Get();
    // Gives up without recording a decision if the request failed or the parent is gone or
    // inactive by now. With the flag cleared and lastDecided unchanged, a later NeedsChoice can
    // ask for the choice again.
    if (!task.IsValid() || !task.IsCompletedSuccessfully() || !p || !p->gameObject()->activeInHierarchy()) {
        s.runningFlag = false;
        co_return;
    }
    // Read only after the request has finished, so the window shows the local progress as it is at
    // that moment.
    const Engine::Json local = s.hooks.localProgress ? s.hooks.localProgress() : ProgressSlotRegistry::AllSlotData();
    ChooseProgressWindow* window = ChooseProgressWindow::Show(p, windowType);
    if (!window) {
        s.runningFlag = false;
        co_return;
    }
    if (auto* v = window->LocalProgressView.Get()) v->Show(DisplayOf(local), currentId);
    if (auto* v = window->ServerProgressView.Get()) v->Show(DisplayOf(task.Result()), bindedPlayerId);
    // The player has to pick a side, as closing is blocked; the task can still end canceled if the
    // window is destroyed.
    window->SetClosable(false);
    // The loop below uses only the task, since the window may be destroyed while the routine
    // waits.
    Engine::Task<ProgressChoiceResult> choice = window->ChoiceTask();
    while (!choice.IsCompleted()) co_await Engine::NextFrame{};
    // A canceled choice counts as keeping the local progress. The first test also ensures that
    // Result is read only after success.
    const bool local_ = !choice.IsCompletedSuccessfully() || choice.Result().UseLocal;
    if (local_) {
        if (onLocal) onLocal();
    } else if (onServer) {
        onServer();
    }
    // Recorded after the callback, while the running flag is still up, so NeedsChoice answers
    // false throughout the callback.
    s.lastDecided = {currentId, bindedPlayerId};
    s.runningFlag = false;
}

}  // namespace Quillory
