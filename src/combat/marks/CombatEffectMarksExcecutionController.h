#pragma once
#include <string>
#include <vector>

#include "combat/marks/CombatEffectMarkHandler.h"
#include "platform/engine/Behaviour.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// One mark name and the handler that reacts to it.
struct EffectMarkEvents {
    std::string markType;
    Engine::Ref<CombatEffectMarkHandler> handler;
};

// Hands every mark change of the match to the handlers listed for the mark's name.
class CombatEffectMarksExcecutionController : public Engine::Behaviour {
public:
    std::vector<EffectMarkEvents> effectMarkEvents;

    static void Register(Engine::ComponentRegistry& registry);

    void Awake() override;
    void OnDestroy() override;

private:
    void Changed(IDamageable* d, IDamageDealer* dealer, const std::string& name);
};

}  // namespace CombatConstructionSystem
