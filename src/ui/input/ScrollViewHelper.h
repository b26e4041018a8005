#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "ui/WidgetLayout.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// Scrolls a view to one of its layout's children, to its start or to its end, at once or smoothly.
class ScrollViewHelper : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::ScrollView> scrollView;
    Engine::Ref<WidgetLayout> widgetLayout;
    float scrollDelta = 250.0f;
    bool canScrollOnLast = false;
    float smoothScrollParam = 5.0f;
    float smoothScrollEpsilon = 0.01f;
    bool useNewScrolling = false;
    Engine::Event<> SmoothScrollFinished;

    Gui::Panel* Panel();
    void ScrollTo(Engine::Transform* child, bool smooth);
    void ScrollTo(glm::vec3 position, float offset, bool smooth);
    void ScrollToStart(bool smooth) { ScrollTo(glm::vec3(0.0f), 0.0f, smooth); }
    void ScrollToEnd(bool smooth);
    void StopSmoothScroll();
    bool isSmoothScrolling() const { return isSmoothScrolling_; }
    // The first child that, counted from the end, no longer fits into one view; -1 when all fit.
    int32_t FirstIndexOfLastPage();

    void Update() override;

private:
    void Apply(const glm::vec3& position, const glm::vec2& clip);

    Engine::Ref<Gui::Panel> panel_;
    glm::vec3 targetPosition{0.0f}, startPosition{0.0f};
    glm::vec2 targetClipOffset{0.0f}, startClipOffset{0.0f};
    bool isSmoothScrolling_ = false;
    float smoothScrollTime = 0.0f;
};

}  // namespace Quillory::UI
