/*
 * Appends console entries to a wrap grid and keeps the newest in view if the user was already at
 * the end. The grid's content is set from entries_, which grows with each AddContentItem.
 */
#include "devtools/LogWrapGrid.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ScrollView.h"

namespace Quillory {

void LogWrapGrid::Register(Engine::ComponentRegistry& registry) {
    using G = LogWrapGrid;
    registry.Register<G>("LogWrapGrid")
        .Reference("baseViewItem", static_cast<Engine::Ref<Engine::GameObject> G::*>(&G::baseViewItem))
        .Reference("scrollView", static_cast<Engine::Ref<Gui::ScrollView> G::*>(&G::scrollView))
        .Field("itemsCount", static_cast<int32_t G::*>(&G::itemsCount))
        .Field("follow", &G::follow);
}

bool LogWrapGrid::AtEnd() const {
    if (const auto* sv = scrollView.Get(); sv && sv->isDragging()) return false;
    const auto count = static_cast<int32_t>(entries_.size());
    for (auto* view : Views()) {
        // Expects the new entry to be in entries_ already: with 10 entries the last index is 9,
        // and after the push 9 + 2 equals the count of 11.
        if (view->gameObject()->activeSelf() && view->wrapIndex + 2 == count) return true;
    }
    return false;
}

void LogWrapGrid::AddContentItem(const ConsoleLogEntry& entry) {
    entries_.push_back(entry);
    // Measured before the new entry is laid out.
    const bool stay = follow && AtEnd();
    SetContent(entries_, false, !follow);
    if (stay) ScrollToCenterOnItem(static_cast<int32_t>(entries_.size()) - 1);
}

}  // namespace Quillory
