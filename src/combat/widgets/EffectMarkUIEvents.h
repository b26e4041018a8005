#pragma once
#include <string>

#include "platform/engine/Ref.h"

namespace CombatConstructionSystem {

class CombatEffectMarkUIHandler;

// One mark name of an above-head container and the handler of its widget.
struct EffectMarkUIEvents {
    std::string markType;
    Engine::Ref<CombatEffectMarkUIHandler> handler;
};

}  // namespace CombatConstructionSystem
