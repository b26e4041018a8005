#pragma once
#include <array>
#include <cstdint>
#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace Gui {

// When anchors are re-evaluated.
enum class AnchorUpdate : int32_t { OnEnable = 0, OnUpdate = 1, OnStart = 2 };

// One side's anchor: a point between the target's two edges (relative 0..1) plus an offset.
struct AnchorPoint {
    Engine::Ref<Engine::Transform> target;
    float relative = 0.0f;
    int32_t absolute = 0;
    bool IsSet() const { return static_cast<bool>(target); }
};

// An interface rectangle whose sides may follow other rectangles. A side anchored alone moves the
// rectangle and keeps its size; two opposite sides anchored set both its place and its size.
class AnchoredRect : public Engine::Behaviour {
public:
    AnchorPoint leftAnchor, rightAnchor, bottomAnchor, topAnchor;
    AnchorUpdate updateAnchors = AnchorUpdate::OnUpdate;
    bool isAnchored() const {
        return leftAnchor.IsSet() || rightAnchor.IsSet() || bottomAnchor.IsSet() || topAnchor.IsSet();
    }
    // Forgets cached anchor state so the next update measures afresh.
    void ResetAnchors() { anchorsDirty_ = true; }
    void UpdateAnchors();
    void ResetAndUpdateAnchors() {
        ResetAnchors();
        UpdateAnchors();
    }
    // Corners bottom-left, top-left, top-right, bottom-right, in world space.
    virtual std::array<glm::vec3, 4> worldCorners() const = 0;

    void OnEnable() override;
    void Start() override;
    void Update() override;

protected:
    // The rectangle's current edges (min, max) in `space`, and the edges the anchors give it.
    virtual void CurrentEdges(glm::vec2& mn, glm::vec2& mx) const = 0;
    virtual void ApplyEdges(const glm::vec2& mn, const glm::vec2& mx) = 0;
    // The space in which the anchors are measured.
    virtual const Engine::Transform* AnchorSpace() const = 0;

    bool anchorsDirty_ = true;
};

}  // namespace Gui
