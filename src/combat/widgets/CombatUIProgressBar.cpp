/*
 * Shows a value as the fill of the foreground sprite, so 30 of 60 fills half, and raises an event
 * when the value differs from the last one applied. Visibility is the game object's active state.
 */
#include "combat/widgets/CombatUIProgressBar.h"

#include "combat/CombatFields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Sprite.h"

namespace CombatConstructionSystem {

void CombatUIProgressBar::Register(Engine::ComponentRegistry& registry) {
    CombatProgressBar::BindFields(Fields<CombatUIProgressBar>(registry, "CombatUIProgressBar"))
        .Ref("foregroundBar", &CombatUIProgressBar::foregroundBar)
        .Ref("backgroundBar", &CombatUIProgressBar::backgroundBar)
        .Event("onValueChanged", &CombatUIProgressBar::onValueChanged);
}

void CombatUIProgressBar::SetVisible(bool visible) { gameObject()->SetActive(visible); }

void CombatUIProgressBar::SetValue(float value, float maximum) {
    // A skipped update leaves lastValue alone, so a change made while hidden raises the event at
    // the next applied update.
    if (maximum <= 0.0f || !gameObject()->activeInHierarchy()) return;
    if (auto* fg = foregroundBar.Get()) fg->SetFillAmount(value / maximum);
    if (!lastValue || *lastValue != value) onValueChanged.Invoke(this, nullptr);
    lastValue = value;
}

}  // namespace CombatConstructionSystem
