/*
 * Measures the combined world box of several meshes and draws random points from a generator held
 * in the current world's statics.
 */
#include "visuals/rendering/TechArtUtils.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Quillory {

Render::Bounds TechArtUtils::GetMeshBounds(const std::vector<Render::MeshFilter*>& meshFilters) {
    glm::vec3 lo(100000), hi(-100000);
    for (auto* f : meshFilters) {
        if (!f || !f->sharedMesh) continue;
        for (const auto& v : f->sharedMesh->vertices) {
            // Vertices go to world space before the comparison, so the box fits rotated and scaled
            // objects by their real points.
            const glm::vec3 w = f->transform()->TransformPoint(v);
            lo = glm::min(lo, w);
            hi = glm::max(hi, w);
        }
    }
    Render::Bounds b;
    b.center = (lo + hi) * 0.5f;
    b.extents = (hi - lo) * 0.5f;
    return b;
}

glm::vec3 TechArtUtils::Random(glm::vec3 min, glm::vec3 max) {
    // Bound by reference, so each draw advances the shared generator; a copy would repeat the same
    // numbers.
    auto& r = Engine::World::Current().Statics<TechArtUtils>().random;
    auto axis = [&](float a, float b) { return a + (b - a) * std::uniform_real_distribution<float>(0.0f, 1.0f)(r); };
    return {axis(min.x, max.x), axis(min.y, max.y), axis(min.z, max.z)};
}

}  // namespace Quillory
