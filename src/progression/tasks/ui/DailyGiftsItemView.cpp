/*
 * Draws one gift slot from an index, a state and an optional item list. Set hides the slot when
 * there is nothing to show; otherwise it writes the header, fills the item views and switches the
 * state containers. SetState can also run alone, so a change of state needs no redraw of the
 * items.
 */
#include "progression/tasks/ui/DailyGiftsItemView.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/localisation/Localization.h"
#include "ui/items/ItemView.h"

namespace Quillory {

void DailyGiftsItemView::Register(Engine::ComponentRegistry& registry) {
    using V = DailyGiftsItemView;
    registry.Register<V>("DailyGiftsItemView")
        .Reference("_holder", &V::_holder)
        .Reference("_widget", &V::_widget)
        .Reference("_headerLabel", &V::_headerLabel)
        .Reference("_generalGiftItemView", &V::_generalGiftItemView)
        .Reference("_additionalGiftItemView", &V::_additionalGiftItemView)
        .Reference("_notAvailableContainer", &V::_notAvailableContainer)
        .Reference("_availableContainer", &V::_availableContainer)
        .Reference("_takenContainer", &V::_takenContainer)
        .Reference("_boxCollider", &V::_boxCollider);
}

void DailyGiftsItemView::Set(int32_t index, DailyGiftState state, const std::optional<DailyGiftsController::Items>& items) {
    index_ = index;
    auto* holder = _holder.Get();
    // This early return leaves index_ already changed, while state_ and the old pictures stay as
    // they were.
    if (!items || items->empty()) {
        if (holder) holder->SetActive(false);
        return;
    }
    if (holder) holder->SetActive(true);
    // The index counts from zero and the header from one, so index 0 is formatted as 1.
    if (auto* header = _headerLabel.Get()) header->SetText(Localisation::Localization::Format(kHeaderKey, index + 1));
    SetGifts(*items);
    SetState(state);
}

void DailyGiftsItemView::SetGifts(const DailyGiftsController::Items& items) {
    ItemView* views[] = {_generalGiftItemView.Get(), _additionalGiftItemView.Get()};
    for (size_t i = 0; i < 2; ++i) {
        if (!views[i]) continue;
        // With a single item, i = 1 fails the size test and the second view is hidden; an empty
        // entry hides its view too.
        const bool shown = i < items.size() && items[i];
        views[i]->gameObject()->SetActive(shown);
        if (shown) views[i]->SetItem(items[i]);
    }
}

void DailyGiftsItemView::SetState(DailyGiftState state) {
    state_ = state;
    if (auto* o = _notAvailableContainer.Get()) o->SetActive(state == DailyGiftState::NotAvailable);
    if (auto* o = _availableContainer.Get()) o->SetActive(state == DailyGiftState::Available);
    if (auto* o = _takenContainer.Get()) o->SetActive(state == DailyGiftState::Taken);
    // The tap object is on for None as well, a state in which all three containers above are off.
    if (auto* o = _boxCollider.Get())
        o->SetActive(state == DailyGiftState::Available || state == DailyGiftState::None);
}

bool DailyGiftsItemView::InvokeClick(std::string_view method) {
    if (method != "U_Click") return false;
    U_Click();
    return true;
}

}  // namespace Quillory
