#pragma once
#include <string>
#include <vector>

#include "economy/rewardviews/RewardCell.h"
#include "economy/rewardviews/RewardViewEntry.h"
#include "platform/engine/Event.h"
#include "ui/DynamicWrapGrid.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// A scrolling grid of reward rows; it passes on the click of any cell of its rows.
class RewardsWrapGrid : public UI::DynamicWrapGrid<std::vector<RewardViewEntryPtr>> {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // The row template the pooled rows are made from (the engine clones no scene object).
    std::string rowTemplate;
    bool readOnly = false;

    Engine::Event<RewardCell*> CellClicked;

    void Awake() override;
    void MarkAllReadOnly();

protected:
    void OnViewCreated(Engine::GameObject* row) override { OnRowCreated(row); }
    virtual void OnRowCreated(Engine::GameObject* row);
};

}  // namespace Quillory
