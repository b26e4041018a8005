/*
 * Declares a rewards grid cell that takes its content through UpdateContent and its clicks by
 * method name through InvokeClick; both meet in entry_, which a Clicked listener can read from the
 * cell.
 */
#pragma once
#include <string_view>

#include "economy/rewardviews/RewardViewEntry.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"
#include "ui/DynamicWrapGridCell.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

class ItemView;

// One reward of a rewards grid: its item, and its lock or issued mark.
class RewardCell : public UI::DynamicWrapGridCell<RewardViewEntryPtr>, public Gui::ClickTarget {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::GameObject> _holder;
    Engine::Ref<Engine::GameObject> _lockContainer;
    Engine::Ref<Engine::GameObject> _issuedContainer;
    Engine::Ref<ItemView> _itemView;

    // Passes the cell itself, so one listener can serve many cells.
    Engine::Event<RewardCell*> Clicked;

    void UpdateContent(const RewardViewEntryPtr& entry) override;
    virtual void U_Click();
    bool InvokeClick(std::string_view method) override;

    const RewardViewEntryPtr& Entry() const { return entry_; }

private:
    // Shared with the caller: a changed flag shows only after the next UpdateContent.
    RewardViewEntryPtr entry_;
};

}  // namespace Quillory
