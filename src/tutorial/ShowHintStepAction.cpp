/*
 * Keeps one hint on screen in step with the scene. Start subscribes to tag and window changes and,
 * when there is a condition, polls it once a frame; each relevant change leads to Refresh, which
 * works out from scratch whether the hint should exist. Stop undoes all of it, so whatever Start
 * registers needs its counterpart there.
 */
#include "tutorial/ShowHintStepAction.h"

#include "core/singletons/CoroutineRunner.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "tutorial/BaseHint.h"
#include "tutorial/CompoundTagBehaviour.h"
#include "tutorial/CompoundTagRegistry.h"
#include "tutorial/HintsController.h"
#include "ui/WindowBase.h"
#include "ui/WindowsStack.h"

namespace Quillory {

ShowHintStepAction::ShowHintStepAction(std::string templateName, std::string targetTag, std::string windowTag,
                                       std::optional<std::string> textKey, std::function<bool()> condition)
    : templateName_(std::move(templateName)),
      targetTag_(std::move(targetTag)),
      windowTag_(std::move(windowTag)),
      textKey_(std::move(textKey)),
      condition_(std::move(condition)) {}

ShowHintStepAction::~ShowHintStepAction() {
    // The step stops its actions first; a world on its way out takes the hints with it.
    auto* world = Engine::World::CurrentOrNull();
    // The two handlers and the routine use this object's pointer, so they have to be gone before
    // it is.
    if (started_ && world && !world->IsQuitting()) Stop();
}

void ShowHintStepAction::Start() {
    if (started_) Stop();
    started_ = true;
    const auto key = Engine::EventKey::Of(this);
    CompoundTagBehaviour::S().ActiveChanged.Add(key, [this](CompoundTagBehaviour* tagged) {
        if (tagged && tagged->Tag().Contains(targetTag_)) Refresh();
    }).Detach();
    UI::WindowsStack::AddStackChangedHandler(key, [this](UI::WindowBase* window) {
        if (window && window->WindowTag() == windowTag_) Refresh();
    });
    // The handlers report only later changes; this call covers a target and window that are ready
    // already.
    Refresh();
    if (condition_) conditionRoutine_ = ::Core::CoroutineRunner::Start(ConditionRoutine());
}

void ShowHintStepAction::Stop() {
    if (!started_) return;
    started_ = false;
    const auto key = Engine::EventKey::Of(this);
    CompoundTagBehaviour::S().ActiveChanged.Remove(key);
    UI::WindowsStack::RemoveStackChangedHandler(key);
    if (condition_) ::Core::CoroutineRunner::StopAndClear(conditionRoutine_);
    RemoveHint();
}

void ShowHintStepAction::Refresh() {
    auto* tagged = CompoundTagRegistry::Instance().GetUnique(targetTag_);
    Engine::GameObject* content = tagged ? tagged->ContentObject() : nullptr;
    UI::WindowBase* window = UI::WindowsStack::GetWindowByTag(windowTag_);
    if (content && content->activeSelf() && window && (!condition_ || condition_())) {
        // A hint already shown is kept, not made again. Without a hint layer the reference stays
        // empty, so a later Refresh tries again.
        if (!shownHint_) {
            if (auto* layer = HintsController::Instance())
                shownHint_ = layer->ShowPrefabHint(templateName_, content->transform(), window, textKey_);
        }
        return;
    }
    RemoveHint();
}

void ShowHintStepAction::RemoveHint() {
    BaseHint* hint = shownHint_.Get();
    // Cleared before the layer is called, so a Refresh set off by the removal wouldn't find the
    // old hint.
    shownHint_ = nullptr;
    if (!hint) return;
    if (auto* layer = HintsController::Instance()) layer->RemoveHint(hint);
}

Engine::Routine ShowHintStepAction::ConditionRoutine() {
    while (true) {
        const bool now = condition_();
        // Refresh runs only when the result flips, not each frame. The loop has no end of its own;
        // Stop ends the routine.
        if (now != lastCondition_) {
            lastCondition_ = now;
            Refresh();
        }
        co_await Engine::NextFrame{};
    }
}

}  // namespace Quillory
