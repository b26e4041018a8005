#pragma once
#include <cstddef>
#include <deque>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

#include "platform/realtime/RealtimeMessage.h"

namespace Realtime {

// The allocator of the message queues. A message is too large to share a queue block with another,
// so each one queued and handled took a block from the heap and gave it back; the freed blocks are
// kept (up to kKept) for the next messages instead. A queue's allocator goes with its blocks when
// two queues swap, so the hub's inbox and the client's queue keep trading the same blocks. Every
// block is plain heap memory: any of these allocators may free any other's.
template <class T>
class MessageQueueAllocator {
public:
    using value_type = T;
    using is_always_equal = std::true_type;
    using propagate_on_container_swap = std::true_type;
    using propagate_on_container_move_assignment = std::true_type;
    static constexpr size_t kKept = 16;

    MessageQueueAllocator() = default;
    // A rebound copy (the queue's index of blocks) keeps no blocks of its own kind.
    template <class U>
    MessageQueueAllocator(const MessageQueueAllocator<U>&) noexcept {}

    T* allocate(size_t n) {
        if (n == 1 && kept_ && !kept_->blocks.empty()) {
            void* p = kept_->blocks.back();
            kept_->blocks.pop_back();
            return static_cast<T*>(p);
        }
        return static_cast<T*>(::operator new(n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) noexcept {
        if (n == 1 && Keep()) {
            kept_->blocks.push_back(p);  // within the reserved room: cannot throw
            return;
        }
        ::operator delete(p);
    }

    friend bool operator==(const MessageQueueAllocator&, const MessageQueueAllocator&) { return true; }

private:
    struct Kept {
        std::vector<void*> blocks;
        ~Kept() {
            for (void* b : blocks) ::operator delete(b);
        }
    };
    bool Keep() noexcept {
        try {
            if (!kept_) {
                kept_ = std::make_shared<Kept>();
                kept_->blocks.reserve(kKept);
            }
        } catch (...) {
            kept_.reset();
            return false;
        }
        return kept_->blocks.size() < kKept;
    }

    std::shared_ptr<Kept> kept_;
};

// Messages in delivery order, as a client's backend hands them over and the client handles them.
using MessageQueue = std::deque<RealtimeMessage, MessageQueueAllocator<RealtimeMessage>>;

}  // namespace Realtime
