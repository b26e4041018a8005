#include "platform/render/GeometryUtility.h"

#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace Render {

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Camera& camera) { return camera.FrustumPlanes(); }

bool GeometryUtility::TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& b) {
    for (const Plane& p : planes) {
        const float reach = b.extents.x * std::fabs(p.normal.x) + b.extents.y * std::fabs(p.normal.y) +
                            b.extents.z * std::fabs(p.normal.z);
        if (p.GetDistanceToPoint(b.center) + reach < 0.0f) return false;
    }
    return true;
}

bool GeometryUtility::IsVisibleFrom(const Renderer& renderer, const Camera& camera) {
    return TestPlanesAABB(camera.FrustumPlanes(), renderer.bounds());
}

}  // namespace Render
