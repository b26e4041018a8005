/*
 * Keeps the ids of held entries in the current world's statics and turns that set into one allowed
 * flag and two events, raised only when the set becomes empty or stops being so.
 */
#include "ui/input/ScrollDetectorBlocker.h"

#include "platform/engine/World.h"

namespace Quillory::UI {

namespace {
ScrollDetectorBlocker::Statics& S() { return Engine::World::Current().Statics<ScrollDetectorBlocker>(); }
}  // namespace

void ScrollDetectorBlocker::BlockerEntry::Dispose() { RemoveBlockEntry(this); }

std::shared_ptr<ScrollDetectorBlocker::BlockerEntry> ScrollDetectorBlocker::AddBlockEntry() {
    auto entry = std::make_shared<BlockerEntry>(++S().lastId);
    S().entries.insert(entry->id());
    RefreshScrolling();
    return entry;
}

void ScrollDetectorBlocker::RemoveBlockEntry(const BlockerEntry* entry) {
    // Erasing an id that is already gone returns 0, so a second Dispose changes nothing.
    if (!entry || S().entries.erase(entry->id()) == 0) return;
    RefreshScrolling();
}

bool ScrollDetectorBlocker::CanScroll() { return S().canScroll; }
Engine::Event<>& ScrollDetectorBlocker::disableScrolling() { return S().disableScrolling; }
Engine::Event<>& ScrollDetectorBlocker::enableScrolling() { return S().enableScrolling; }

void ScrollDetectorBlocker::RefreshScrolling() {
    Statics& s = S();
    if (s.canScroll && !s.entries.empty()) {
        // The flag changes before the event, so handlers that ask CanScroll see the new state.
        s.canScroll = false;
        s.disableScrolling.Raise();
    } else if (!s.canScroll && s.entries.empty()) {
        s.canScroll = true;
        s.enableScrolling.Raise();
    }
}

}  // namespace Quillory::UI
