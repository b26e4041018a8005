#pragma once
#include <array>

#include "platform/render/Bounds.h"
#include "platform/render/Plane.h"

namespace Render {

class Camera;
class Renderer;

class GeometryUtility {
public:
    static std::array<Plane, 6> CalculateFrustumPlanes(const Camera& camera);
    // True when the box is inside or crosses every plane (a box that straddles a corner may pass).
    static bool TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds);
    // The renderer's bounds against the camera's view frustum.
    static bool IsVisibleFrom(const Renderer& renderer, const Camera& camera);
};

}  // namespace Render
