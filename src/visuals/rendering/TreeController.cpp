/*
 * Start gathers the mesh renderers of the objects below this one, inactive ones included; the list
 * is rebuilt from empty each time.
 */
#include "visuals/rendering/TreeController.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory {

void TreeController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<TreeController>("TreeController")
        .Field("hidingRadius", &TreeController::hidingRadius)
        .Field("dissolveTime", &TreeController::dissolveTime);
}

void TreeController::Start() {
    renderers_.clear();
    for (auto* r : GetComponentsInChildren<Render::MeshRenderer>(true)) {
        // A renderer on the tree's own object is left out.
        if (r->gameObject() != gameObject()) renderers_.emplace_back(r);
    }
}

}  // namespace Quillory
