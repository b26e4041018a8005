/*
 * Applies a dot's record: the page it stands for, the container that is shown and whether it takes
 * clicks.
 */
#include "ui/input/SlideDotItem.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory::UI {

void SlideDotItem::ApplyDotData(const SlideDotData& data) {
    slideIndex_ = data.index;
    SetState(data.state);
    // Only Locked blocks clicks, so the dot of the selected page can still raise Clicked.
    clickable_ = data.state != SlideDotState::Locked;
    if (_boxCollider) _boxCollider->SetEnabled(clickable_);
}

// Changes the drawing only; clickable_ and the collider are set in ApplyDotData. At most one
// container is shown, and None hides all three.
void SlideDotItem::SetState(SlideDotState state) {
    state_ = state;
    if (_selectedContainer) _selectedContainer->SetActive(state == SlideDotState::Selected);
    if (_notSelectedContainer) _notSelectedContainer->SetActive(state == SlideDotState::NotSelected);
    if (_locedContainer) _locedContainer->SetActive(state == SlideDotState::Locked);
}

void SlideDotItem::Register(Engine::ComponentRegistry& registry) {
    registry.Register<SlideDotItem>("SlideDotItem")
        .Reference("_widget", &SlideDotItem::_widget)
        .Reference("_selectedContainer", &SlideDotItem::_selectedContainer)
        .Reference("_notSelectedContainer", &SlideDotItem::_notSelectedContainer)
        .Reference("_locedContainer", &SlideDotItem::_locedContainer)
        .Reference("_boxCollider", &SlideDotItem::_boxCollider);
}

}  // namespace Quillory::UI
