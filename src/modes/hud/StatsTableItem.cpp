/*
 * Paints a table row's labels and runs the click action that its owner has stored in it. A click
 * comes in by name through InvokeClick, which calls U_ProfileShowClick.
 */
#include "modes/hud/StatsTableItem.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory::Hud {

// Labels that are not set are skipped, so a row template may leave some out.
void StatsTableItem::SetColor(float r, float g, float b, float a) {
    for (auto* l : {nameLabel.Get(), killsLabel.Get(), deathsLabel.Get(), gemsLabel.Get(), scoreLabel.Get()}) {
        if (l) l->SetColor(Gui::Color(r, g, b, a));
    }
}

void StatsTableItem::U_ProfileShowClick() {
    // The action is empty on rows that were given none; a click there is still reported as
    // handled.
    if (clickAction) clickAction();
}

bool StatsTableItem::InvokeClick(std::string_view method) {
    // False tells the caller that this row does not know the method name.
    if (method != "U_ProfileShowClick") return false;
    U_ProfileShowClick();
    return true;
}

void StatsTableItem::Register(Engine::ComponentRegistry& registry) {
    registry.Register<StatsTableItem>("StatsTableItem")
        .Reference("nameLabel", &StatsTableItem::nameLabel)
        .Reference("killsLabel", &StatsTableItem::killsLabel)
        .Reference("deathsLabel", &StatsTableItem::deathsLabel)
        .Reference("gemsLabel", &StatsTableItem::gemsLabel)
        .Reference("scoreLabel", &StatsTableItem::scoreLabel);
}

}  // namespace Quillory::Hud
