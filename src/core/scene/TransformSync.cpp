/*
 * Moves its object each Update towards the source position plus the kept and additional offsets.
 * Start measures the kept offset once, so a source first assigned after Start is followed with a
 * kept offset of zero.
 */
#include "core/scene/TransformSync.h"

#include <glm/geometric.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace Core {

void TransformSync::Register(Engine::ComponentRegistry& registry) {
    registry.Register<TransformSync>("TransformSync")
        .Reference("source", &TransformSync::source)
        .Field("keepOffset", &TransformSync::keepOffset)
        .Field("additionalOffset", &TransformSync::additionalOffset)
        .Field("syncSpeed", &TransformSync::syncSpeed)
        .Field("mix", &TransformSync::mix);
}

void TransformSync::Start() {
    Engine::Transform* src = source.Get();
    offset_ = keepOffset && src ? transform()->position() - src->position() : glm::vec3(0.0f);
}

void TransformSync::Update() {
    Engine::Transform* src = source.Get();
    if (!src) return;  // nothing to follow
    glm::vec3 own = transform()->position();
    difference_ = own - offset_ - additionalOffset - src->position();
    // With own x 10, source x 4, no offsets, syncSpeed 0.5 and mix 1, the difference is 6 and the
    // new x is 7; a mix of 0 leaves that axis alone.
    if (glm::length(difference_) > 0.0f) transform()->SetPosition(own - (difference_ * syncSpeed) * mix);
}

}  // namespace Core
