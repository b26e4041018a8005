/*
 * Places a caret between two end transforms. SetCaretVisible and SetProgress both leave a fraction
 * in caret_ and then call PlaceCaret, which reads the ends' positions afresh, so ends that have
 * moved count only from the next of these calls.
 */
#include "match/hud/AboveHeadProgressBarKillShotUI.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Quillory::Match {

void AboveHeadProgressBarKillShotUI::Register(Engine::ComponentRegistry& registry) {
    registry.Register<AboveHeadProgressBarKillShotUI>("AboveHeadProgressBarKillShotUI")
        .Reference("carret", &AboveHeadProgressBarKillShotUI::carret)
        .Reference("startPos", &AboveHeadProgressBarKillShotUI::startPos)
        .Reference("endPos", &AboveHeadProgressBarKillShotUI::endPos);
}

void AboveHeadProgressBarKillShotUI::Show() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}
void AboveHeadProgressBarKillShotUI::Hide() {
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}
bool AboveHeadProgressBarKillShotUI::IsShown() const {
    return gameObject()->activeSelf();
}

void AboveHeadProgressBarKillShotUI::SetCaretVisible(bool visible) {
    caretVisible_ = visible;
    if (Engine::Transform* c = carret.Get()) c->gameObject()->SetActive(visible);
    // Hiding leaves caret_ as it was; CaretFraction still gives the last fraction until the caret
    // is shown again.
    if (!visible) return;
    caret_ = 0;
    PlaceCaret();
}

void AboveHeadProgressBarKillShotUI::SetProgress(float fraction) {
    // Not a number stays at the start.
    caret_ = fraction > 0 ? std::min(fraction, 1.0f) : 0.0f;
    PlaceCaret();
}

void AboveHeadProgressBarKillShotUI::PlaceCaret() {
    Engine::Transform* c = carret.Get();
    const Engine::Transform* from = startPos.Get();
    if (!c || !from) return;
    const glm::vec3 a = from->position();
    // At 0 only startPos is needed; for other fractions a bar without endPos leaves the caret
    // where it stands.
    if (caret_ == 0) {
        c->SetPosition(a);
    } else if (const Engine::Transform* to = endPos.Get()) {
        // With the ends at x 2 and 6, a fraction of 0.25 gives 3.
        c->SetPosition(a + (to->position() - a) * caret_);
    }
}

}  // namespace Quillory::Match
