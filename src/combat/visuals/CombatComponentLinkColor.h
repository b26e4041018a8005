#pragma once
#include "platform/render/Color.h"

namespace CombatConstructionSystem {

// A component's authoring-time link colour; carried by templates, not read in a match.
struct CombatComponentLinkColor {
    bool isColorChanged = false;
    Render::Color linkColor;
};

}  // namespace CombatConstructionSystem
