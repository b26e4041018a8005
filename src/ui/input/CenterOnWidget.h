/*
 * Declares the component that brings a chosen widget of a WidgetLayout to a centre point and
 * reports it through events. The public references and tuning fields are its setup. Its private
 * state keeps the chosen widget apart from the one nearest the centre, along with the flags that
 * decide whether Update follows a drag or eases.
 */
#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "ui/SlideSelector.h"
#include "ui/WidgetLayout.h"
#include "ui/input/ScrollDetector.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// Moves a widget layout so that the selected widget sits on a centre point; follows drags along
// its axis and, on release, pages on a flick or settles on the nearest widget. Its onSelect is the
// selection event that carousel page windows follow.
class CenterOnWidget : public Engine::Behaviour, public SlideSelector {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // Raised at the end of an immediate placement, or when easing comes within lerpEpsilon of the
    // target.
    Engine::Event<> onCenter;
    // Raised by Select and Scroll, but not for the easing steps in Update.
    Engine::Event<> onMoved;
    // When unset, this component's own position serves as the centre.
    Engine::Ref<Engine::Transform> centerPoint;
    Engine::Ref<WidgetLayout> widgetLayout;
    Engine::Ref<ScrollDetector> scrollDetector;
    // With None, drags are not followed and Scroll does nothing.
    ScrollDetector::ScrollDirection scrollDirection = ScrollDetector::ScrollDirection::None;
    float pageThreshold = 100.0f;
    float lerpParam = 5.0f;
    float lerpEpsilon = 0.01f;
    float maxScrollOutOnSideLeftWidget = 550.0f;
    float maxScrollOutOnSideRightWidget = 6300.0f;

    Gui::Widget* SelectedWidget() const override { return selected_.Get(); }
    Gui::Widget* CenteredWidget() const { return centered_.Get(); }
    bool isFollowingDrag() const { return isFollowingDrag_; }
    bool isMovingToSelected() const { return isMovingToSelected_; }
    glm::vec3 restPosition() const { return restPosition_; }

    bool Select(Gui::Widget* widget, bool smooth);
    bool SelectIndex(int32_t index, bool smooth);
    bool Next(bool smooth);
    bool Prev(bool smooth);
    void Recenter(bool smooth) { Select(FindClosestWidget(), smooth); }
    int32_t GetSelectedIndex() const { return IndexOf(selected_.Get()); }
    int32_t GetCenteredIndex() const { return IndexOf(centered_.Get()); }
    void Scroll(float dx, float dy);
    void ResetPosition();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Gui::Widget* FindClosestWidget() const;
    int32_t IndexOf(const Gui::Widget* w) const;
    glm::vec3 CenterWorld() const;
    void OnDetectorDragStart();
    void OnDetectorDragEnd();
    void SnapAfterDrag();

    Engine::Ref<Gui::Widget> selected_;
    Engine::Ref<Gui::Widget> centered_;
    bool isFollowingDrag_ = false;
    bool isMovingToSelected_ = false;
    // World-space offset from the layout to the selected widget, taken at selection time; if the
    // widgets are rearranged later, a new Select is needed to refresh it.
    glm::vec3 selectedOffset_{0.0f};
    glm::vec3 restPosition_{0.0f};
    Engine::Ref<ScrollDetector> subscribed_;
    uint64_t startToken_ = 0, endToken_ = 0;
};

}  // namespace Quillory::UI
