/*
 * Shows the entry given to a grid cell and reports clicks on it: UpdateContent stores the entry
 * and sets the marks, and a click named U_Click raises Clicked with this cell.
 */
#include "economy/rewardviews/RewardCell.h"

#include "platform/engine/ComponentRegistry.h"
#include "ui/items/ItemView.h"

namespace Quillory {

namespace {
void Show(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (auto* g = go.Get(); g && g->activeSelf() != on) g->SetActive(on);
}
}  // namespace

void RewardCell::UpdateContent(const RewardViewEntryPtr& entry) {
    // An empty entry is stored too, so Entry() does not give the previous one.
    entry_ = entry;
    if (!entry || !entry->Item) {
        Show(_holder, false);
        return;
    }
    Show(_holder, true);
    // An issued reward shows only its issued mark, even when still flagged as locked.
    Show(_lockContainer, entry->locked && !entry->issued);
    Show(_issuedContainer, entry->issued);
    if (auto* view = _itemView.Get()) view->SetItem(entry->Item);
}

void RewardCell::U_Click() { Clicked.Raise(this); }

bool RewardCell::InvokeClick(std::string_view method) {
    if (method != "U_Click") return false;
    U_Click();
    return true;
}

void RewardCell::Register(Engine::ComponentRegistry& registry) {
    registry.Register<RewardCell>("RewardCell")
        .Reference("_holder", &RewardCell::_holder)
        .Reference("_lockContainer", &RewardCell::_lockContainer)
        .Reference("_issuedContainer", &RewardCell::_issuedContainer)
        .Reference("_itemView", &RewardCell::_itemView);
}

}  // namespace Quillory
