/*
 * Exposes the reset switches and target values as named fields and writes the switched-on ones to
 * the object's own transform, on enable or whenever Reset is called. The switches are independent
 * and start off, so an unconfigured component changes nothing.
 */
#include "core/scene/TransformReseter.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"

namespace Core {

void TransformReseter::Register(Engine::ComponentRegistry& registry) {
    registry.Register<TransformReseter>("TransformReseter")
        .Field("resetOnEnable", &TransformReseter::resetOnEnable)
        .Field("resetLocalPosition", &TransformReseter::resetLocalPosition)
        .Field("localPosition", &TransformReseter::localPosition)
        .Field("resetLocalRotation", &TransformReseter::resetLocalRotation)
        .Field("localRotation", &TransformReseter::localRotation)
        .Field("resetLocalScale", &TransformReseter::resetLocalScale)
        .Field("localScale", &TransformReseter::localScale);
}

void TransformReseter::OnEnable() {
    // Gates only the automatic path; a direct Reset call works with this flag off.
    if (resetOnEnable) Reset();
}

void TransformReseter::Reset() {
    Engine::Transform* t = transform();
    if (resetLocalPosition) t->SetLocalPosition(localPosition);
    if (resetLocalRotation) t->SetLocalEulerAngles(localRotation);
    if (resetLocalScale) t->SetLocalScale(localScale);
}

}  // namespace Core
