#pragma once
#include <string>

#include "economy/rewardviews/RewardCell.h"
#include "economy/rewardviews/RewardViewEntry.h"
#include "platform/engine/Event.h"
#include "ui/DynamicWrapGridRow.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// A row of reward cells; it passes on each cell's click.
class RewardsWrapGridRow : public UI::DynamicWrapGridRow<RewardViewEntryPtr, RewardCell> {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // The template the cells after the first are made from (the engine clones no scene object).
    std::string cellTemplate;

    Engine::Event<RewardCell*> CellClicked;

    void Awake() override;

protected:
    void OnCellCreated(RewardCell* cell) override { RegisterCell(cell); }
    virtual void RegisterCell(RewardCell* cell);
};

}  // namespace Quillory
