#include "combat/visuals/CombatRendererInstanceGetter.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Renderer.h"

namespace CombatConstructionSystem {

Render::Renderer* CombatRendererInstanceGetter::Get() {
    if (auto* r = renderer.Get()) return r;
    return GetComponent<Render::Renderer>();
}

}  // namespace CombatConstructionSystem
