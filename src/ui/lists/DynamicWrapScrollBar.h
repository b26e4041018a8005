#pragma once
#include <cstdint>
#include <functional>

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Panel.h"
#include "ui/DynamicWrapGrid.h"
#include "ui/input/DynamicMoverHandler.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// A vertical scroll bar for a wrap grid, which holds too few views for the toolkit's own bar to
// measure: the list's length comes from the entry count and the item size.
class DynamicWrapScrollBar : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // What the bar needs of a grid, whatever its entry type.
    struct GridAccess {
        std::function<int32_t()> contentCount;
        std::function<float()> itemSize;
        std::function<void(float)> scrollFromStart;
        Engine::Ref<Gui::ScrollView> scrollView;
        explicit operator bool() const { return static_cast<bool>(contentCount); }
    };

    Engine::Ref<Engine::Transform> start;
    Engine::Ref<Engine::Transform> end;
    Engine::Ref<Engine::Transform> thumb;
    float contentLength = 0.0f;
    bool isDragging = false;
    bool canScroll = false;
    Engine::Ref<DynamicMoverHandler> moverHandler;
    Engine::Ref<Gui::Panel> panel;

    template <class T>
    void Init(DynamicWrapGrid<T>* grid) {
        GridAccess access;
        if (grid) {
            access.contentCount = [grid] { return grid->ContentCount(); };
            access.itemSize = [grid] {
                const Gui::WrapContent* wc = grid->WrapContent();
                return wc ? static_cast<float>(wc->itemSize) : 0.0f;
            };
            access.scrollFromStart = [grid](float offset) { grid->ScrollFromStart(offset, false); };
            access.scrollView = grid->ScrollView();
        }
        Init(std::move(access));
    }
    void Init(GridAccess grid);

    float value() const { return value_; }
    // Where the thumb belongs for the grid's clip offset.
    glm::vec3 ComputeThumbPosition();
    // The thumb was dragged to this local position.
    void OnScroll(const glm::vec3& thumbPosition);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    float ViewHeight() const;
    void SetLimits();
    void OnMoverDrag(glm::vec2 delta);

    GridAccess grid_;
    float value_ = 0.0f;
    Engine::Ref<DynamicMoverHandler> subscribed_;
    uint64_t moveToken_ = 0, endToken_ = 0;
};

}  // namespace Quillory::UI
