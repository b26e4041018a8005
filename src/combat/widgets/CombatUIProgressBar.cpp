#include "combat/widgets/CombatUIProgressBar.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Sprite.h"

namespace CombatConstructionSystem {

void CombatUIProgressBar::SetVisible(bool visible) { gameObject()->SetActive(visible); }

void CombatUIProgressBar::SetValue(float value, float maximum) {
    if (maximum <= 0.0f || !gameObject()->activeInHierarchy()) return;
    if (auto* fg = foregroundBar.Get()) fg->SetFillAmount(value / maximum);
    if (!lastValue || *lastValue != value) onValueChanged.Invoke(this, nullptr);
    lastValue = value;
}

}  // namespace CombatConstructionSystem
