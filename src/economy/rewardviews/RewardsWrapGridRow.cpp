/*
 * Creates a row's further cells from a template and forwards each cell's click as the row's own,
 * the middle step between a cell and the grid.
 */
#include "economy/rewardviews/RewardsWrapGridRow.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"

namespace Quillory {

void RewardsWrapGridRow::Awake() {
    // A cellFactory already set wins over the template.
    if (cellFactory || cellTemplate.empty()) return;
    cellFactory = [this](Engine::GameObject* first) -> Engine::GameObject* {
        auto t = Engine::Resources::Current().LoadTemplate(cellTemplate);
        if (!t) return nullptr;
        // New cells become siblings of the first cell, so they share its container; without a
        // first cell they go directly under the row.
        Engine::Transform* parent = first ? first->transform()->parent() : transform();
        return Engine::Resources::Current().Instantiate(*t, parent);
    };
}

void RewardsWrapGridRow::RegisterCell(RewardCell* cell) {
    if (!cell) return;
    cell->Clicked.Add([this](RewardCell* clicked) { CellClicked.Raise(clicked); }).Detach();
}

void RewardsWrapGridRow::Register(Engine::ComponentRegistry& registry) {
    registry.Register<RewardsWrapGridRow>("RewardsWrapGridRow")
        .Reference("firstCell", static_cast<Engine::Ref<RewardCell> RewardsWrapGridRow::*>(&RewardsWrapGridRow::firstCell))
        .Reference("table", static_cast<Engine::Ref<Gui::Table> RewardsWrapGridRow::*>(&RewardsWrapGridRow::table))
        .Field("cellsCount", static_cast<int32_t RewardsWrapGridRow::*>(&RewardsWrapGridRow::cellsCount))
        .Field("cellTemplate", &RewardsWrapGridRow::cellTemplate);
}

}  // namespace Quillory
