/*
 * Declares an execution that exchanges a renderer's shared material list and remembers the
 * previous one.
 */
#pragma once
#include <memory>
#include <vector>

#include "combat/CombatExecution.h"
#include "platform/engine/Ref.h"
#include "platform/render/Material.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

class CombatRendererGetter;

// Swaps a renderer's materials once until reset, optionally putting the old ones back then.
class CombatSetMaterialExecution : public CombatExecution {
public:
    Engine::Ref<CombatRendererGetter> rendererGetter;
    std::vector<std::shared_ptr<Render::Material>> materials;
    bool needReturnMaterialOnReset = false;

    // Empty until a swap has taken place; a reset does not clear it.
    const std::vector<std::shared_ptr<Render::Material>>& SavedMaterials() const { return saved; }

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override;
    void OnReset() override;

private:
    std::vector<std::shared_ptr<Render::Material>> saved;
    // Blocks repeated executes; cleared by each reset, whether or not materials are put back.
    bool applied = false;
};

}  // namespace CombatConstructionSystem
