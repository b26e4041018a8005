#pragma once

namespace CombatConstructionSystem {

// A player character view's invisibility switch; the player actor implements it. A local-team
// model is hidden completely with fullHide and drawn see-through without; others always hide.
class ICombatPlayerInvisibility {
public:
    virtual ~ICombatPlayerInvisibility() = default;
    virtual void SetInvisible(bool invisible, bool fullHide) = 0;
};

}  // namespace CombatConstructionSystem
