#pragma once
#include "combat/CombatExecution.h"
#include "platform/engine/Ref.h"
#include "platform/render/Color.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

class CombatDamageableGetter;
class ICombatAmmoBar;

// Paints a player's reload bar slots, optionally putting the old colour back on reset.
class CombatSetAmmoBarColorExecution : public CombatExecution {
public:
    bool needReturnColorOnReset = false;
    bool needChangeChargeColor = false;
    Render::Color colorTo = Render::Color::White();
    Engine::Ref<CombatDamageableGetter> damageableGetter;

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override;
    void OnReset() override;

private:
    ICombatAmmoBar* Bar() const;
    Render::Color savedColor;
};

}  // namespace CombatConstructionSystem
