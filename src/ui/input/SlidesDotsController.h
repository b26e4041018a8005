#pragma once
#include <functional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "ui/WidgetLayout.h"
#include "ui/input/SlideDotItem.h"
#include "ui/input/SlidesScrollController.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// Draws one dot per record and turns dot clicks into page changes. Dots are made as needed from
// the template and never destroyed; surplus dots are only hidden.
class SlidesDotsController : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // Makes a copy of the template dot under the given parent.
    using DotFactory = std::function<SlideDotItem*(Engine::Transform* parent)>;

    Engine::Ref<Engine::GameObject> _holder;
    Engine::Ref<SlideDotItem> _slideDotPrefab;
    DotFactory dotFactory;
    Engine::Ref<WidgetLayout> _widgetLayout;
    std::vector<Engine::Ref<SlideDotItem>> dots;
    bool isLocked = false;

    SlidesScrollController* scrollController() const { return controller_.Get(); }
    SlideDotItem* selectedDot() const { return selectedDot_.Get(); }

    void BindScrollController(SlidesScrollController* controller);
    void ShowDots(const std::vector<const SlideDotData*>* list);
    void SetDotsLocked(bool locked);

    void Awake() override;
    void OnDestroy() override;

private:
    void BuildDots(const std::vector<const SlideDotData*>& list);
    void EnsureDotCount(size_t n);
    void HighlightDot(int32_t index);
    void OnDotClicked(SlideDotItem* dot);

    Engine::Ref<SlidesScrollController> controller_;
    uint64_t changedToken_ = 0;
    Engine::Ref<SlideDotItem> selectedDot_;
};

}  // namespace Quillory::UI
