#pragma once
#include <cstdint>
#include <vector>

namespace Engine {

class GameObject;

// When each object's subtree last changed shape (a component added or removed, a child added,
// removed or moved among its siblings, anywhere below it), by object slot, so that what is read
// off a subtree (its components in children) is read again only after such a change. Kept from
// the world's first use of it: changes before that are of no interest to anyone.
class HierarchyChanges {
public:
    // The clock starts at `start` (tests start it near the end of the narrow stamps).
    explicit HierarchyChanges(uint64_t start = 0) : clock_(start) {}
    // The object's subtree changed, and so did every ancestor's.
    void Changed(const GameObject* go);
    // A mark to compare a later state with.
    uint64_t Now() const { return clock_; }
    // True when the subtree under root changed after the mark was taken.
    bool ChangedSince(const GameObject& root, uint64_t mark) const;

private:
    void Stamp(uint32_t slot, uint64_t now);

    uint64_t clock_ = 0;
    // The table spans every object slot: its stamps take 4 bytes while the clock fits in them, and
    // 8 from the change that outgrows them on (which no match comes near).
    bool wide_ = false;
    std::vector<uint32_t> narrowStamps_;  // by slot
    std::vector<uint64_t> wideStamps_;    // by slot
};

}  // namespace Engine
