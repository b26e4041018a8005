/*
 * On Start the layer name is turned into a number, which is then set on the object alone or,
 * through the recursive Apply, on everything below it too.
 */
#include "ui/effects/SetLayer.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/LayerMask.h"

namespace Quillory::UI {

namespace {
void Apply(Engine::GameObject* go, int32_t layer) {
    go->SetLayer(layer);
    // The walk goes through the transforms, which hold the child links. Start runs it once, so a
    // child attached later keeps its own layer.
    for (Engine::Transform* child : go->transform()->children()) Apply(child->gameObject(), layer);
}
}  // namespace

void SetLayer::Start() {
    const int32_t layer = Engine::LayerMask::NameToLayer(layerName);
    // An unknown name is not a layer: the object keeps its own.
    if (layer < 0) return;
    if (setChildren) {
        Apply(gameObject(), layer);
    } else {
        gameObject()->SetLayer(layer);
    }
}

void SetLayer::Register(Engine::ComponentRegistry& registry) {
    registry.Register<SetLayer>("SetLayer")
        .Field("layerName", &SetLayer::layerName)
        .Field("setChildren", &SetLayer::setChildren);
}

}  // namespace Quillory::UI
