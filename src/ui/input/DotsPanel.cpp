/*
 * Sizes the carousel's dots to fit the panel and moves an indicator along them. Setup binds the
 * carousel and draws once. After that LateUpdate places the indicator between the two end points
 * that UpdateUI computed, and calls UpdateUI again when the centred index differs from the drawn
 * one.
 */
#include "ui/input/DotsPanel.h"

#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "ui/input/UISlides.h"

namespace Quillory::UI {

void DotsPanel::Setup(UISlides* slides) {
    slides_ = slides;
    UpdateUI();
    if (!slides) return;
    for (const auto& s : slides->Slides) {
        if (s && s->dot()) s->dot()->ResetContenet();
    }
}

void DotsPanel::UpdateUI() {
    UISlides* slides = slides_.Get();
    if (!slides || !panel) return;
    const float w = panel->GetViewSize().x;
    const auto n = static_cast<int32_t>(slides->Slides.size());
    // Stored before the empty exit, so an empty carousel does not make LateUpdate redraw on every
    // frame.
    drawnCenteredIndex = slides->GetCenteredIndex();
    // Without slides there is nothing to draw; with one only the centred width is used.
    if (n == 0) return;
    // With w = 500, five slides and a coefficient of 1.5, a is 100, the centred dot b is 150 and
    // each other dot c is 87. Rounding down keeps the sum, 498, within the panel.
    const float a = std::floor(w / static_cast<float>(n));
    const float b = std::floor(selecetCoef * a);
    const float c = n > 1 ? std::floor((w - b) / static_cast<float>(n - 1)) : 0.0f;
    if (selectionIndicator) {
        selectionIndicator->SetWidth(static_cast<int32_t>(b));
        selectionIndicator->ResetAndUpdateAnchors();
    }
    for (int32_t i = 0; i < n; ++i) {
        Slide* slide = slides->Slides[static_cast<size_t>(i)].Get();
        SlideDot* dot = slide ? slide->dot() : nullptr;
        if (!dot) continue;
        if (dot->widget) dot->widget->SetWidth(static_cast<int32_t>(i == drawnCenteredIndex ? b : c));
        dot->UpdateRects();
        dot->SetHighlighted(i == drawnCenteredIndex);
    }
    glm::vec3 base(0.0f);
    if (WidgetLayout* layout = slides->dotsLayout.Get()) {
        layout->Reposition();
        base = layout->transform()->localPosition();
    }
    // The end points lie half an indicator width inside each edge, measured from the middle: w =
    // 500 and b = 150 give -175 and 175.
    indicatorStart = {b * 0.5f - w * 0.5f, base.y, base.z};
    indicatorEnd = {w * 0.5f - b * 0.5f, base.y, base.z};
    if (selectionIndicator) {
        glm::vec3 p = selectionIndicator->transform()->localPosition();
        // Only y is set here; LateUpdate derives x from the scroll position.
        p.y = indicatorStart.y;
        selectionIndicator->transform()->SetLocalPosition(p);
    }
}

void DotsPanel::LateUpdate() {
    UISlides* slides = slides_.Get();
    if (!slides) return;
    if (selectionIndicator)
        selectionIndicator->transform()->SetLocalPosition(glm::mix(indicatorStart, indicatorEnd, slides->SlidesPosition01()));
    if (slides->GetCenteredIndex() != drawnCenteredIndex) UpdateUI();
}

void DotsPanel::Register(Engine::ComponentRegistry& registry) {
    registry.Register<DotsPanel>("DotsPanel")
        .Reference("panel", &DotsPanel::panel)
        .Reference("selectionIndicator", &DotsPanel::selectionIndicator)
        .Field("selecetCoef", &DotsPanel::selecetCoef)
        .Field("indicatorStart", &DotsPanel::indicatorStart)
        .Field("indicatorEnd", &DotsPanel::indicatorEnd)
        .Field("drawnCenteredIndex", &DotsPanel::drawnCenteredIndex);
}

}  // namespace Quillory::UI
