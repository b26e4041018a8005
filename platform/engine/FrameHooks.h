#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class Behaviour;

// Per frame hook, the behaviours a pass visits, in registration order: a list holds the behaviours
// the pass would run. The world keeps the lists current as behaviours register, change state and go.
class FrameHooks {
public:
    enum Pass : uint8_t { kFixedUpdate, kStart, kUpdate, kLateUpdate, kPasses };
    static constexpr uint8_t Bit(Pass p) { return static_cast<uint8_t>(1u << p); }

    // Numbers b in registration order and reads which hooks its class overrides.
    void Register(Behaviour* b);
    // The hooks b's class overrides (every hook where that cannot be told).
    uint8_t Overridden(const Behaviour* b) const { return State(b).overridden; }
    // Puts b into exactly the lists of `want` (a set of Bit values), less the Update list while
    // b is marked idle.
    void Set(Behaviour* b, uint8_t want);
    // Marks b's Update as having nothing to do (out of the Update list) or something again (back
    // in its place); a fresh registration starts busy.
    void SetUpdateIdle(Behaviour* b, bool idle);
    // The registration number the next behaviour gets: a pass runs only those before its start.
    uint64_t NextSeq() const { return nextSeq_; }

    // Visits, in order, the entries of a pass's list registered before `end`; f may change any list.
    template <class F>
    void Visit(Pass pass, uint64_t end, F&& f);
    // Drops the gaps left by removals; only between passes.
    void Compact();

private:
    struct Entry {
        uint64_t seq;
        Behaviour* b;
    };
    struct List {
        std::vector<Entry> entries;
        uint32_t shifts = 0;  // insertions before the end, which move a running pass's place
        bool dirty = false;
    };
    // One word per object slot: the table spans every slot of the world. A world never numbers
    // 2^51 behaviours, so the number keeps all its bits.
    struct BehaviourState {
        uint64_t seq : 51 = 0;
        uint64_t overridden : 4 = 0;
        uint64_t listed : 4 = 0;
        uint64_t wanted : 4 = 0;  // the last Set's lists
        uint64_t updateIdle : 1 = 0;
    };
    static_assert(sizeof(BehaviourState) == sizeof(uint64_t));
    BehaviourState& State(const Behaviour* b);
    const BehaviourState& State(const Behaviour* b) const;
    size_t After(const List& list, uint64_t seq) const;
    void Apply(Behaviour* b, BehaviourState& s, uint8_t want);

    List lists_[kPasses];
    std::vector<BehaviourState> states_;  // by object slot
    uint64_t nextSeq_ = 0;
};

template <class F>
void FrameHooks::Visit(Pass pass, uint64_t end, F&& f) {
    List& list = lists_[pass];
    uint32_t shifts = list.shifts;
    size_t i = 0;
    while (i < list.entries.size()) {
        const Entry e = list.entries[i];
        if (e.seq >= end) break;
        if (e.b) f(e.b);
        if (list.shifts == shifts) {
            ++i;
        } else {
            shifts = list.shifts;
            i = After(list, e.seq);
        }
    }
}

}  // namespace Engine
