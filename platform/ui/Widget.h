#pragma once
#include <array>
#include <cstdint>
#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Color.h"

namespace Gui {

class Panel;

enum class Pivot : int32_t {
    TopLeft = 0, Top = 1, TopRight = 2, Left = 3, Center = 4, Right = 5, BottomLeft = 6, Bottom = 7, BottomRight = 8
};

// When anchors are re-evaluated.
enum class AnchorUpdate : int32_t { OnEnable = 0, OnUpdate = 1, OnStart = 2 };

// One side's anchor: a point between the target's two edges (relative 0..1) plus an offset.
struct AnchorPoint {
    Engine::Ref<Engine::Transform> target;
    float relative = 0.0f;
    int32_t absolute = 0;
    bool IsSet() const { return static_cast<bool>(target); }
};

// A sized, positioned interface element. The rectangle is (width x height) placed around the
// transform's position by the pivot; corners are bottom-left, top-left, top-right, bottom-right.
class Widget : public Engine::Behaviour {
public:
    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    void SetWidth(int32_t w) { SetDimensions(w, height_); }
    void SetHeight(int32_t h) { SetDimensions(width_, h); }
    void SetDimensions(int32_t w, int32_t h);

    Pivot pivot() const { return pivot_; }
    void SetPivot(Pivot p) { pivot_ = p; }
    // Fraction of the size to the left of and below the pivot.
    glm::vec2 pivotOffset() const;

    int32_t depth() const { return depth_; }
    void SetDepth(int32_t d) { depth_ = d; }
    const Color& color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }
    // Own alpha times the alpha of every enclosing panel.
    float finalAlpha() const;

    // Rectangle in the widget's own space and in world space.
    std::array<glm::vec3, 4> localCorners() const;
    std::array<glm::vec3, 4> worldCorners() const;
    glm::vec2 localSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    bool ContainsWorldPoint(const glm::vec3& p) const;

    // The nearest panel on this object or above it.
    Panel* panel() const;

    AnchorPoint leftAnchor, rightAnchor, bottomAnchor, topAnchor;
    AnchorUpdate updateAnchors = AnchorUpdate::OnUpdate;
    bool isAnchored() const {
        return leftAnchor.IsSet() || rightAnchor.IsSet() || bottomAnchor.IsSet() || topAnchor.IsSet();
    }
    // Anchors every side to the target's edges with the given offsets.
    void SetAnchor(Engine::Transform* target, int32_t left, int32_t bottom, int32_t right, int32_t top);
    // Forgets cached anchor state so the next update measures afresh.
    void ResetAnchors() { anchorsDirty_ = true; }
    void UpdateAnchors();
    void ResetAndUpdateAnchors() {
        ResetAnchors();
        UpdateAnchors();
    }

    Engine::Event<> onDimensionsChanged;
    Engine::Event<>::Token AddDimensionsChangedHandler(std::function<void()> fn) {
        return onDimensionsChanged.Add(std::move(fn));
    }
    void RemoveDimensionsChangedHandler(Engine::Event<>::Token t) { onDimensionsChanged.Remove(t); }

    void OnEnable() override;
    void Start() override;
    void Update() override;

protected:
    virtual void OnDimensionsChanged() {}

private:
    int32_t width_ = 100;
    int32_t height_ = 100;
    Pivot pivot_ = Pivot::Center;
    int32_t depth_ = 0;
    Color color_;
    bool anchorsDirty_ = true;
};

}  // namespace Gui
