#pragma once
#include <memory>

#include "combat/particles/CanShowCharacterParticle.h"
#include "visuals/HandleNeedVisibleParticle.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::CharacterVisualManager {

// On a template: its particle system follows the player it is bound to; the combat kit's show
// and hide bind and unbind it.
class CanShowPlayerParticle : public CombatConstructionSystem::CanShowCharacterParticle {
public:
    static void Register(Engine::ComponentRegistry& registry);

    void Bind(CombatConstructionSystem::CombatUnit* unit);
    void Unbind();
    void Show(CombatConstructionSystem::CombatUnit* viewer) override { Bind(viewer); }
    void Hide() override { Unbind(); }
    HandleNeedVisibleParticle* Handler() const { return handler_.get(); }

    void OnDestroy() override;

private:
    std::unique_ptr<HandleNeedVisibleParticle> handler_;
};

}  // namespace Quillory::CharacterVisualManager
