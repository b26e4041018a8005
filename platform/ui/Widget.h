#pragma once
#include <array>
#include <cstdint>
#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/AnchoredRect.h"
#include "platform/ui/Color.h"
#include "platform/ui/UIDrawCall.h"

namespace Gui {

class Panel;

enum class Pivot : int32_t {
    TopLeft = 0, Top = 1, TopRight = 2, Left = 3, Center = 4, Right = 5, BottomLeft = 6, Bottom = 7, BottomRight = 8
};

// A sized, positioned interface element. The rectangle is (width x height) placed around the
// transform's position by the pivot; corners are bottom-left, top-left, top-right, bottom-right.
class Widget : public AnchoredRect {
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
    std::array<glm::vec3, 4> worldCorners() const override;
    glm::vec2 localSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    bool ContainsWorldPoint(const glm::vec3& p) const;

    // The nearest panel on this object or above it.
    Panel* panel() const;
    // The draw call that draws this widget; none until its panel batches it.
    Engine::Ref<UIDrawCall> drawCall;

    // Anchors every side to the target's edges with the given offsets.
    void SetAnchor(Engine::Transform* target, int32_t left, int32_t bottom, int32_t right, int32_t top);

    Engine::Event<> onDimensionsChanged;
    Engine::Event<>::Token AddDimensionsChangedHandler(std::function<void()> fn) {
        return onDimensionsChanged.Add(std::move(fn)).Detach();
    }
    void RemoveDimensionsChangedHandler(Engine::Event<>::Token t) { onDimensionsChanged.Remove(t); }

protected:
    virtual void OnDimensionsChanged() {}
    void CurrentEdges(glm::vec2& mn, glm::vec2& mx) const override;
    void ApplyEdges(const glm::vec2& mn, const glm::vec2& mx) override;
    const Engine::Transform* AnchorSpace() const override { return transform()->parent(); }

private:
    int32_t width_ = 100;
    int32_t height_ = 100;
    Pivot pivot_ = Pivot::Center;
    int32_t depth_ = 0;
    Color color_;
};

}  // namespace Gui
