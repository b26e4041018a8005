/*
 * Drives one radial texture, where the progress sets both its visibility and its fill; without a
 * texture the calls do nothing.
 */
#include "match/interface/BonusTimerView.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace Quillory::Match {

void BonusTimerView::SetProgress(float progress) {
    Gui::UITexture* t = visualTimer.Get();
    if (!t) return;
    const bool shown = progress > 0.0f && progress < 1.0f;
    t->gameObject()->SetActive(shown);
    // At 0.25 the fill is a quarter; at 0 or 1 the hidden texture keeps its last fill.
    if (shown) t->SetFillAmount(progress);
}

void BonusTimerView::SetColor(const Gui::Color& color) {
    if (Gui::UITexture* t = visualTimer.Get()) t->SetColor(color);
}

void BonusTimerView::Register(Engine::ComponentRegistry& registry) {
    registry.Register<BonusTimerView>("BonusTimerView").Reference("visualTimer", &BonusTimerView::visualTimer);
}

}  // namespace Quillory::Match
