/*
 * Keeps one list of behaviours per frame hook, sorted by registration number. Register numbers a
 * behaviour and resets its state; Set and SetUpdateIdle work out which lists it belongs in and
 * leave the edits to Apply. Removal only nulls an entry, so the indices of a running Visit stay
 * valid until Compact erases the gaps between passes.
 */
#include "platform/engine/FrameHooks.h"

#include <algorithm>

#include "platform/engine/Behaviour.h"
#include "platform/engine/SlotGrowth.h"

// GCC's bound member pointer conversion reads the vtable in a way the sanitizers' bounds check
// refuses, so sanitizer builds take the fallback (every hook of an active behaviour listed).
#if defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_ADDRESS__)
#define QUIL_FRAME_HOOKS_READ_OVERRIDES 1
#pragma GCC diagnostic ignored "-Wpmf-conversions"
#endif

namespace Engine {

namespace {
#ifdef QUIL_FRAME_HOOKS_READ_OVERRIDES
using Hook = void (Behaviour::*)();
// Indexed by Pass, so the order must match the enum.
constexpr Hook kHooks[FrameHooks::kPasses] = {&Behaviour::FixedUpdate, &Behaviour::Start, &Behaviour::Update,
                                              &Behaviour::LateUpdate};
#endif

// Which hooks b's class overrides: its final overrider differs from the base's. Read through GCC's
// bound member pointer conversion; elsewhere every hook counts as overridden.
uint8_t OverriddenHooks(Behaviour* b) {
#ifdef QUIL_FRAME_HOOKS_READ_OVERRIDES
    using Fn = void (*)(Behaviour*);
    Behaviour base;
    uint8_t m = 0;
    for (int p = 0; p < FrameHooks::kPasses; ++p) {
        if (reinterpret_cast<Fn>(b->*kHooks[p]) != reinterpret_cast<Fn>(base.*kHooks[p]))
            m |= FrameHooks::Bit(static_cast<FrameHooks::Pass>(p));
    }
    return m;
#else
    (void)b;
    return 0xF;
#endif
}
}  // namespace

FrameHooks::BehaviourState& FrameHooks::State(const Behaviour* b) {
    const size_t slot = b->slotIndex();
    GrowToSlot(states_, slot);
    return states_[slot];
}

// Unlike the overload above, this one cannot grow the table, so b must already have been
// registered.
const FrameHooks::BehaviourState& FrameHooks::State(const Behaviour* b) const { return states_[b->slotIndex()]; }

void FrameHooks::Register(Behaviour* b) {
    auto& s = State(b);
    s.seq = nextSeq_++;
    s.overridden = OverriddenHooks(b);
    // Resets the record only, not the lists: a previous owner of the slot must have left them
    // through Set first.
    s.listed = 0;
    s.wanted = 0;
    s.updateIdle = 0;
}

// Gives Visit its next index after an insertion. With 3, 7, 9 listed and 5 inserted while 7 runs,
// 7 moves to index 2 and this returns 3, the place of 9; a plain step would run 7 twice.
size_t FrameHooks::After(const List& list, uint64_t seq) const {
    auto it = std::upper_bound(list.entries.begin(), list.entries.end(), seq,
                               [](uint64_t s, const Entry& x) { return s < x.seq; });
    return static_cast<size_t>(it - list.entries.begin());
}

namespace {
constexpr uint8_t WithoutUpdate(uint8_t want) { return static_cast<uint8_t>(want & ~FrameHooks::Bit(FrameHooks::kUpdate)); }
}  // namespace

void FrameHooks::Set(Behaviour* b, uint8_t want) {
    auto& s = State(b);
    // Stored with Update still in it, so that ending the idle state can restore it. A want of 12
    // (Update 4, LateUpdate 8) lists an idle behaviour under 8 alone.
    s.wanted = want;
    Apply(b, s, s.updateIdle ? WithoutUpdate(want) : want);
}

void FrameHooks::SetUpdateIdle(Behaviour* b, bool idle) {
    auto& s = State(b);
    if (s.updateIdle == idle) return;
    s.updateIdle = idle;
    Apply(b, s, idle ? WithoutUpdate(s.wanted) : static_cast<uint8_t>(s.wanted));
}

void FrameHooks::Apply(Behaviour* b, BehaviourState& s, uint8_t want) {
    if (want == s.listed) return;
    const uint64_t seq = s.seq;
    for (int p = 0; p < kPasses; ++p) {
        const uint8_t bit = Bit(static_cast<Pass>(p));
        if (((want ^ s.listed) & bit) == 0) continue;
        List& list = lists_[p];
        auto& entries = list.entries;
        // Appending moves no existing entry, so shifts stays unchanged and a running pass keeps
        // its index.
        if ((want & bit) && (entries.empty() || entries.back().seq < seq)) {
            entries.push_back({seq, b});
            continue;
        }
        auto it = std::lower_bound(entries.begin(), entries.end(), seq,
                                   [](const Entry& x, uint64_t q) { return x.seq < q; });
        const bool present = it != entries.end() && it->seq == seq;
        if (want & bit) {
            if (present) {
                it->b = b;  // a gap left earlier in this pass
            } else {
                entries.insert(it, {seq, b});
                ++list.shifts;
            }
        } else if (present) {
            // The number stays in the gap, which keeps the list sorted for the binary searches and
            // lets a later Set refill it.
            it->b = nullptr;
            list.dirty = true;
        }
    }
    s.listed = want;
}

void FrameHooks::Compact() {
    for (auto& list : lists_) {
        if (!list.dirty) continue;
        list.dirty = false;
        // Erasing moves entries without raising shifts, so a Visit under way would lose its place.
        std::erase_if(list.entries, [](const Entry& e) { return e.b == nullptr; });
    }
}

}  // namespace Engine
