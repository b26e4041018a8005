/*
 * Declares a lock that several holders can share: AddBlockEntry closes it, and it opens again once
 * the last entry is disposed.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <set>

#include "platform/engine/Event.h"

namespace Quillory::UI {

// The world-wide scroll lock: scrolling is allowed while no entry is held.
class ScrollDetectorBlocker {
public:
    // Destruction doesn't release the lock: a holder that drops its pointer without calling
    // Dispose leaves the id in the set, and scrolling stays blocked.
    class BlockerEntry {
    public:
        explicit BlockerEntry(int64_t id) : id_(id) {}
        int64_t id() const { return id_; }
        void Dispose();

    private:
        int64_t id_;
    };

    struct Statics {
        std::set<int64_t> entries;
        int64_t lastId = 0;
        bool canScroll = true;
        Engine::Event<> disableScrolling;
        Engine::Event<> enableScrolling;
    };

    static std::shared_ptr<BlockerEntry> AddBlockEntry();
    static void RemoveBlockEntry(const BlockerEntry* entry);
    static bool CanScroll();
    static Engine::Event<>& disableScrolling();
    static Engine::Event<>& enableScrolling();

private:
    static void RefreshScrolling();
};

}  // namespace Quillory::UI
