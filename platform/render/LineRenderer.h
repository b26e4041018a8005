#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/Renderer.h"

namespace Render {

// A polyline through its positions (world space unless useWorldSpace is cleared).
class LineRenderer : public Renderer {
public:
    int32_t positionCount() const { return static_cast<int32_t>(positions_.size()); }
    void SetPositionCount(int32_t n) { positions_.resize(n < 0 ? 0 : static_cast<size_t>(n), glm::vec3(0.0f)); }
    // Out-of-range indices are ignored (reads give the origin).
    void SetPosition(int32_t index, glm::vec3 p);
    glm::vec3 GetPosition(int32_t index) const;
    void SetPositions(std::vector<glm::vec3> ps) { positions_ = std::move(ps); }
    const std::vector<glm::vec3>& positions() const { return positions_; }
    // The points in world space.
    std::vector<glm::vec3> WorldPositions() const;

    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::White();
    Color endColor = Color::White();

    // Around the points, grown by half the widest width.
    Bounds bounds() const override;

private:
    std::vector<glm::vec3> positions_{glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 1.0f)};
};

}  // namespace Render
