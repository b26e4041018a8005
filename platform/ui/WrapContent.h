#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
}

namespace Gui {

class Panel;
class ScrollView;

// Recycles a fixed set of child views over a longer list: the children sit one item size apart
// along the scroll axis, and a child that leaves the visible area is moved to the other end and
// reported through onInitializeItem(view, wrap index, real index). Real indices count along the
// axis: 0, 1, 2 … to the right, 0, -1, -2 … downwards.
class WrapContent : public Engine::Behaviour {
public:
    using InitializeItem = std::function<void(Engine::GameObject*, int32_t wrapIndex, int32_t realIndex)>;

    int32_t itemSize = 100;
    bool cullContent = true;
    // Limits of the real index; equal limits mean no limit.
    int32_t minIndex = 0;
    int32_t maxIndex = 0;
    InitializeItem onInitializeItem;

    // Finds the scroll view above and its panel; false when there is none.
    bool CacheScrollView();
    ScrollView* scrollView() const { return scroll_.Get(); }
    bool horizontal() const { return horizontal_; }

    // Children in their current order along the axis, then re-laid out from index 0.
    void SortBasedOnScrollMovement();
    // Children sorted by name, back at their starting places.
    void SortAlphabetically();
    // Moves children that left the visible area to the other end.
    void WrapContentNow();

    const std::vector<Engine::Ref<Engine::Transform>>& children() const { return children_; }

    void Start() override;
    void OnDestroy() override;

private:
    void ResetChildPositions();
    void UpdateItem(Engine::Transform* t, int32_t index);
    void Subscribe();

    Engine::Ref<ScrollView> scroll_;
    Engine::Ref<Panel> panel_;
    Engine::Ref<Panel> subscribed_;
    Engine::Connection clipMove_;
    bool horizontal_ = false;
    bool firstTime_ = true;
    std::vector<Engine::Ref<Engine::Transform>> children_;
};

}  // namespace Gui
