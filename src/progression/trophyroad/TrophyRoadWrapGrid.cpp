/*
 * Extends DynamicWrapGrid with two things: building element views from a named template, and
 * telling a handler when the current-trophies marker comes into or goes out of sight.
 * OnViewCreated remembers the element views, and LateUpdate compares their state with the previous
 * frame.
 */
#include "progression/trophyroad/TrophyRoadWrapGrid.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Panel.h"
#include "progression/trophyroad/TrophyRoadElementView.h"
#include "progression/trophyroad/TrophyRoadReward.h"

namespace Sources::Scripts::TrophyRoad {

void TrophyRoadWrapGrid::Awake() {
    DynamicWrapGrid::Awake();
    // A factory set beforehand wins, and without a template name none is installed here.
    if (viewFactory || elementTemplate.empty()) return;
    viewFactory = [this](Engine::Transform* parent) -> Engine::GameObject* {
        auto t = Engine::Resources::Current().LoadTemplate(elementTemplate);
        return t ? Engine::Resources::Current().Instantiate(*t, parent) : nullptr;
    };
}

void TrophyRoadWrapGrid::OnViewCreated(Engine::GameObject* view) {
    if (auto* element = view ? view->GetComponent<TrophyRoadElementView>() : nullptr) {
        // Starts as not visible, so a marker in view on the first check counts as a change.
        remembered_.push_back({element, false});
    }
}

std::vector<TrophyRoadElementView*> TrophyRoadWrapGrid::ElementViews() const {
    std::vector<TrophyRoadElementView*> out;
    for (const auto& r : remembered_) {
        // Views that no longer exist stay in remembered_ as empty references and are skipped.
        if (auto* view = r.view.Get()) out.push_back(view);
    }
    return out;
}

void TrophyRoadWrapGrid::LateUpdate() {
    DynamicWrapGrid::LateUpdate();
    bool changed = false;
    // Gathered over the whole pass: if one row loses the marker as another gains it, the handler
    // gets a single call with true instead of a false and a true.
    bool becameVisible = false;
    for (auto& r : remembered_) {
        TrophyRoadElementView* view = r.view.Get();
        if (!view) continue;
        const auto& reward = view->Reward();
        if (reward && reward->ShowsCurrentTrophies()) {
            const Gui::Widget* content = view->contentWidget.Get();
            const Gui::Panel* panel = content ? content->panel() : nullptr;
            // Being active is not enough, as a row scrolled outside the panel is still active.
            // Without a panel there is no clipping to test.
            const bool visible = content && view->gameObject()->activeInHierarchy() && (!panel || panel->IsVisible(*content));
            if (visible != r.visible) {
                r.visible = visible;
                changed = true;
                becameVisible = becameVisible || visible;
            }
        } else if (r.visible) {
            // The row no longer carries the marker, for example after being given another reward,
            // so its old state is cleared.
            r.visible = false;
            changed = true;
        }
    }
    if (changed && markerVisibility_) markerVisibility_(becameVisible);
}

void TrophyRoadWrapGrid::Register(Engine::ComponentRegistry& registry) {
    using G = TrophyRoadWrapGrid;
    registry.Register<G>("TrophyRoadWrapGrid")
        .Reference("baseViewItem", static_cast<Engine::Ref<Engine::GameObject> G::*>(&G::baseViewItem))
        .Reference("scrollView", static_cast<Engine::Ref<Gui::ScrollView> G::*>(&G::scrollView))
        .Field("itemsCount", static_cast<int32_t G::*>(&G::itemsCount))
        .Field("elementTemplate", &G::elementTemplate);
}

}  // namespace Sources::Scripts::TrophyRoad
