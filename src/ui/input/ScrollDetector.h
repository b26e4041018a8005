#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ScrollView.h"
#include "ui/input/DragGesture.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

class ScrollDetectorIgnoreZone;

// Decides once per drag whether it is horizontal or vertical and drives its scroll view only when
// that matches the view's axis; detectors with other axes that see the same drag agree by one rule.
class ScrollDetector : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    enum class ScrollDirection : int32_t { None = 0, Horizontal = 1, Vertical = 2 };
    struct Statics {
        std::vector<Engine::Ref<ScrollDetector>> allDetectors;
    };
    // How much wider than tall a contested drag must be to count as horizontal.
    static constexpr float kHorizontalBias = 1.6f;

    static const std::vector<Engine::Ref<ScrollDetector>>& allDetectors();

    Engine::Event<> onDragStart;
    Engine::Event<> onDragEnd;
    std::vector<std::string> tags;
    Engine::Ref<DragGesture> dragGesture;
    Engine::Ref<Gui::ScrollView> scrollView;
    float scrollThreshold = 0.001f;
    bool stopScrollOnTouch = false;
    bool scrollAllowed = true;
    ScrollDirection targetDirection = ScrollDirection::None;

    ScrollDirection CurrentDirection() const { return currentDirection_; }
    glm::vec2 CurreentDelta() const { return currentDelta_; }
    // In interface units: divided by the horizontal scale of the interface root.
    glm::vec2 CurreentDeltaScaled() const { return currentDelta_ / RootScale(); }
    glm::vec2 LastDeltaScaled() const { return lastDelta_ / RootScale(); }
    bool isScrolling() const { return isScrolling_; }
    bool IsScrollAllowed() const;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Subscribe();
    void Unsubscribe();
    bool HasCompetingDetector() const;
    bool DirectionMatchesScrollView() const;
    void ResetDirection();
    void BeginScroll();
    void EndScroll();
    void OnIgnoreZoneEnabled(ScrollDetectorIgnoreZone* zone);
    void OnIgnoreZoneDisabled(ScrollDetectorIgnoreZone* zone);
    bool SharesTag(const ScrollDetectorIgnoreZone* zone) const;
    float RootScale() const;

    ScrollDirection currentDirection_ = ScrollDirection::None;
    glm::vec2 currentDelta_{0.0f};
    glm::vec2 lastDelta_{0.0f};
    bool isScrolling_ = false;

    Engine::Ref<DragGesture> subscribedGesture_;
    uint64_t startToken_ = 0, endToken_ = 0, disableToken_ = 0, enableToken_ = 0, zoneOnToken_ = 0, zoneOffToken_ = 0;
    bool subscribed_ = false;
};

}  // namespace Quillory::UI
