#pragma once
#include "platform/render/Color.h"

namespace CombatConstructionSystem {

// A player's reload (ammunition) bar as the kit paints it; the match interface implements it.
class ICombatAmmoBar {
public:
    virtual ~ICombatAmmoBar() = default;
    // The colour of the charge slots (charge) or of the main slots.
    virtual Render::Color SlotColor(bool charge) const = 0;
    virtual void PaintSlots(const Render::Color& color, bool charge) = 0;
};

}  // namespace CombatConstructionSystem
