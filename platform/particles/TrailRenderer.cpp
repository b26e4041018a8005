/*
 * Records an object's path as timed points, oldest first, on a time of its own that moves only in
 * Advance.
 */
#include "platform/particles/TrailRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/particles/ParticleClock.h"

namespace Particles {

glm::vec3 TrailRenderer::GetPosition(int32_t index) const {
    return index >= 0 && index < positionCount() ? points_[static_cast<size_t>(index)].position : glm::vec3(0.0f);
}

Render::Bounds TrailRenderer::bounds() const {
    if (points_.empty()) return Render::Bounds(transform()->position(), glm::vec3(0.0f));
    Render::Bounds b(points_[0].position, glm::vec3(0.0f));
    for (const auto& p : points_) b.Encapsulate(p.position);
    // Widens the box by the larger end width, since the points mark only the trail's middle line.
    b.Expand(std::max(std::fabs(startWidth), std::fabs(endWidth)) * widthMultiplier);
    return b;
}

void TrailRenderer::Advance(float seconds) {
    now_ += seconds;
    // Old points expire even when not emitting, so a trail fades out after emission is switched
    // off.
    std::erase_if(points_, [this](const Point& p) { return now_ - p.born >= time; });
    if (!emitting) return;
    const glm::vec3 here = transform()->position();
    if (points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance) {
        points_.push_back({here, now_});
    }
}

void TrailRenderer::OnEnable() {
    // Keeps a trail switched off and on between two clock walks from being listed twice.
    if (listed_) return;
    listed_ = true;
    ParticleClock::Of(*world()).Add(this);
}

}  // namespace Particles
