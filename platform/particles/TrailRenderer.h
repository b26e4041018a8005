#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/Renderer.h"

namespace Particles {

// The trail an object leaves: a point where it has moved at least minVertexDistance, each point
// fading after `time` seconds. Disabled, it records nothing.
class TrailRenderer : public Render::Renderer {
public:
    float time = 5.0f;
    float minVertexDistance = 0.1f;
    bool emitting = true;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;
    Render::Color startColor = Render::Color::White();
    Render::Color endColor = Render::Color::White();

    // Erases what was drawn.
    void Clear() { points_.clear(); }
    int32_t positionCount() const { return static_cast<int32_t>(points_.size()); }
    glm::vec3 GetPosition(int32_t index) const;

    Render::Bounds bounds() const override;

    void Advance(float seconds);
    void OnEnable() override;

private:
    struct Point {
        glm::vec3 position;
        double born;
    };
    std::vector<Point> points_;
    double now_ = 0.0;
    bool listed_ = false;  // on the clock's list; the clock drops a trail that is switched off
    friend class ParticleClock;
};

}  // namespace Particles
