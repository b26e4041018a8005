/*
 * Shows a short text by restarting two tweens, and hides it by jumping both to their end. The end
 * of the tweens is thus the resting, hidden state. Each tween and label may be missing and is then
 * skipped.
 */
#include "ui/contextpanel/InfoBubble.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "ui/RefList.h"

namespace Sources::Scripts::Infrastructure {

namespace {
template <class T>
void JumpToEnd(T* tween) {
    if (tween) tween->FinishAtEnd();
}
template <class T>
void Restart(T* tween) {
    if (!tween) return;
    tween->ResetToBeginning();
    tween->SetEnabled(true);
    tween->PlayForward();
}
}  // namespace

void InfoBubble::Hide() {
    JumpToEnd(tweenAlpha.Get());
    JumpToEnd(tweenPosition.Get());
}

void InfoBubble::Show(const std::string& text) {
    // An inactive bubble ignores the request, and its labels keep their old text.
    if (!gameObject()->activeInHierarchy()) return;
    // Ends a run still in progress before the text changes, so the new text starts from a settled
    // state.
    Hide();
    for (const auto& l : labels) {
        if (auto* label = l.Get()) label->SetText(text);
    }
    Restart(tweenAlpha.Get());
    Restart(tweenPosition.Get());
}

void InfoBubble::Register(Engine::ComponentRegistry& registry) {
    registry.Register<InfoBubble>("InfoBubble")
        .Setter("labels", Quillory::UI::RefList(&InfoBubble::labels))
        .Reference("tweenAlpha", &InfoBubble::tweenAlpha)
        .Reference("tweenPosition", &InfoBubble::tweenPosition);
}

}  // namespace Sources::Scripts::Infrastructure
