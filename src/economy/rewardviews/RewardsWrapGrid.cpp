/*
 * Builds reward rows from a template on demand and forwards their clicks. Awake installs the row
 * factory, and OnRowCreated links each new row's CellClicked to the grid's own. A listener
 * therefore subscribes to the grid alone, whatever rows exist.
 */
#include "economy/rewardviews/RewardsWrapGrid.h"

#include "economy/rewardviews/RewardsWrapGridRow.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"

namespace Quillory {

void RewardsWrapGrid::Awake() {
    DynamicWrapGrid::Awake();
    // A factory set earlier is kept, and an empty template name installs none.
    if (viewFactory || rowTemplate.empty()) return;
    viewFactory = [this](Engine::Transform* parent) -> Engine::GameObject* {
        auto t = Engine::Resources::Current().LoadTemplate(rowTemplate);
        // Null when the template does not load; OnRowCreated accepts a null row and logs it.
        return t ? Engine::Resources::Current().Instantiate(*t, parent) : nullptr;
    };
}

void RewardsWrapGrid::OnRowCreated(Engine::GameObject* row) {
    auto* component = row ? row->GetComponent<RewardsWrapGridRow>() : nullptr;
    if (!component) {
        Engine::Debug::LogError("ItemsWrapGridRow == null", this);
        return;
    }
    component->CellClicked.Add([this](RewardCell* cell) { CellClicked.Raise(cell); }).Detach();
}

void RewardsWrapGrid::MarkAllReadOnly() {
    for (const auto& row : Content()) {
        for (const auto& entry : row) {
            if (entry) entry->readOnly = true;
        }
    }
}

void RewardsWrapGrid::Register(Engine::ComponentRegistry& registry) {
    // The casts are needed for the inherited members: a member pointer taken through the derived
    // name still has the base class's type.
    registry.Register<RewardsWrapGrid>("RewardsWrapGrid")
        .Reference("baseViewItem", static_cast<Engine::Ref<Engine::GameObject> RewardsWrapGrid::*>(&RewardsWrapGrid::baseViewItem))
        .Reference("scrollView", static_cast<Engine::Ref<Gui::ScrollView> RewardsWrapGrid::*>(&RewardsWrapGrid::scrollView))
        .Field("itemsCount", static_cast<int32_t RewardsWrapGrid::*>(&RewardsWrapGrid::itemsCount))
        .Field("rowTemplate", &RewardsWrapGrid::rowTemplate)
        .Field("readOnly", &RewardsWrapGrid::readOnly);
}

}  // namespace Quillory
