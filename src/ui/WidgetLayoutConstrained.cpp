/*
 * Divides the length of a target widget evenly among the widgets of a layout, then has the layout
 * place them. The order matters: collect the widgets, size them, refresh their anchors,
 * reposition.
 */
#include "ui/WidgetLayoutConstrained.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory::UI {

void WidgetLayoutConstrained::Reposition() {
    WidgetLayout* layout = widgetLayout.Get();
    Gui::Widget* target = widget.Get();
    if (!layout || !target) return;
    layout->CollectWidgets();
    const bool vertical = layout->IsVertical();
    const float total = static_cast<float>(vertical ? target->height() : target->width());
    const int32_t count = layout->GetCount();
    // Fewer than two widgets take the whole length, which also avoids dividing by zero. Three
    // widgets in 320 with spacing 10 get (320 - 20) / 3 = 100 each.
    const float share = count < 2 ? total
                                  : (total - layout->spacing * static_cast<float>(layout->widgets.size() - 1)) /
                                        static_cast<float>(count);
    // Truncates, so a share of 47.5 becomes 47 and the row can end slightly short of the target.
    const int32_t size = static_cast<int32_t>(share);
    for (auto& r : layout->widgets) {
        Gui::Widget* w = r.Get();
        if (!w) continue;
        vertical ? w->SetHeight(size) : w->SetWidth(size);
    }
    // A separate pass, so anchors are refreshed only once all the sizes are set.
    for (auto& r : layout->widgets) {
        if (Gui::Widget* w = r.Get()) w->ResetAndUpdateAnchors();
    }
    layout->Reposition();
}

void WidgetLayoutConstrained::Register(Engine::ComponentRegistry& registry) {
    registry.Register<WidgetLayoutConstrained>("WidgetLayoutConstrained")
        .Reference("widget", &WidgetLayoutConstrained::widget)
        .Reference("widgetLayout", &WidgetLayoutConstrained::widgetLayout);
}

}  // namespace Quillory::UI
