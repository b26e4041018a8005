#pragma once
#include <memory>

#include "platform/engine/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace CombatConstructionSystem {

// A renderer with its teammate and enemy materials.
struct TeamMaterialsEntry {
    Engine::Ref<Render::Renderer> renderer;
    std::shared_ptr<Render::Material> temmeateMaterial;
    std::shared_ptr<Render::Material> enemyMaterial;
};

}  // namespace CombatConstructionSystem
