#pragma once
#include <array>
#include <cstdint>
#include <glm/glm.hpp>

#include "platform/engine/Event.h"
#include "platform/ui/AnchoredRect.h"

namespace Gui {

class Widget;

enum class Clipping : int32_t { None = 0, TextureMask = 1, SoftClip = 3, ConstrainButDontClip = 4 };
enum class RenderQueue : int32_t { Automatic = 0, StartAt = 1, Explicit = 2 };

// A group of widgets drawn together; optionally clips them to a region that scrolls by its offset.
class Panel : public AnchoredRect {
public:
    int32_t depth() const { return depth_; }
    void SetDepth(int32_t d) { depth_ = d; }
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a; }
    RenderQueue renderQueue = RenderQueue::Automatic;
    int32_t startingRenderQueue = 3000;
    int32_t sortingOrder = 0;

    Clipping clipping() const { return clipping_; }
    void SetClipping(Clipping c) { clipping_ = c; }
    bool hasClipping() const { return clipping_ == Clipping::SoftClip || clipping_ == Clipping::TextureMask; }
    // Centre (x, y) and size (z = width, w = height) of the clip region, before the offset.
    glm::vec4 baseClipRegion() const { return baseClipRegion_; }
    void SetBaseClipRegion(const glm::vec4& r) { baseClipRegion_ = r; }
    glm::vec2 clipOffset() const { return clipOffset_; }
    // Raises onClipMove when the offset changes.
    void SetClipOffset(const glm::vec2& o);
    glm::vec2 clipSoftness() const { return clipSoftness_; }
    void SetClipSoftness(const glm::vec2& s) { clipSoftness_ = s; }

    // The clip region with its offset applied, in the panel's space.
    glm::vec4 finalClipRegion() const;
    // Size of the visible area: the clip size, or the screen when the panel does not clip.
    glm::vec2 GetViewSize() const;
    // The visible area's corners (bottom-left, top-left, top-right, bottom-right) in world space.
    std::array<glm::vec3, 4> worldCorners() const override;
    // True when the widget's rectangle overlaps the visible area.
    bool IsVisible(const Widget& w) const;
    bool IsVisible(const glm::vec3& worldPoint) const;

    Engine::Event<> onClipMove;

protected:
    // Anchors move the clip region, measured in the panel's own space.
    void CurrentEdges(glm::vec2& mn, glm::vec2& mx) const override;
    void ApplyEdges(const glm::vec2& mn, const glm::vec2& mx) override;
    const Engine::Transform* AnchorSpace() const override { return transform(); }

private:
    int32_t depth_ = 0;
    float alpha_ = 1.0f;
    Clipping clipping_ = Clipping::None;
    glm::vec4 baseClipRegion_{0, 0, 300, 200};
    glm::vec2 clipOffset_{0.0f};
    glm::vec2 clipSoftness_{4.0f, 4.0f};
};

}  // namespace Gui
