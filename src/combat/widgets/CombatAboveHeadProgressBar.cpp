/*
 * Drives a bar owned by a unit's above-head container: Bind looks it up by barID, and the other
 * methods act on the result, doing nothing when none was found.
 */
#include "combat/widgets/CombatAboveHeadProgressBar.h"

#include "combat/CombatFields.h"
#include "combat/CombatUnit.h"
#include "combat/IAboveHeadContainer.h"
#include "combat/IAboveHeadProgressBar.h"

namespace CombatConstructionSystem {

void CombatAboveHeadProgressBar::Register(Engine::ComponentRegistry& registry) {
    CombatProgressBar::BindFields(Fields<CombatAboveHeadProgressBar>(registry, "CombatAboveHeadProgressBar"))
        .Value("barID", &CombatAboveHeadProgressBar::barID);
}

void CombatAboveHeadProgressBar::Bind(CombatUnit* unit, CombatEntity* entity) {
    CombatProgressBar::Bind(unit, entity);
    IAboveHeadContainer* container = unit ? unit->AboveHeadContainer() : nullptr;
    // Rebinding without a unit or container clears the old widget.
    widget = container ? container->GetProgressBar(barID) : nullptr;
}

void CombatAboveHeadProgressBar::SetVisible(bool visible) {
    if (!widget) return;
    // The colour is pushed while the widget is still hidden, so a bar already showing is not
    // recoloured.
    if (!widget->IsVisible()) widget->SetColor({colorBar.r, colorBar.g, colorBar.b, colorBar.a});
    widget->SetVisible(visible);
}

void CombatAboveHeadProgressBar::SetValue(float value, float maximum) {
    if (widget) widget->SetValues(value, maximum);
}

}  // namespace CombatConstructionSystem
