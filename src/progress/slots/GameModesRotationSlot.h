#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include <tsl/ordered_map.h>

#include "progress/slots/base/DictionarySlot.h"

namespace Quillory {

// One game-mode slot's place in its rotation: the index into its modes and the day (whole days
// since 1970-01-01 UTC) on which it was written.
struct SlotRotation {
    int32_t Rotation = 0;
    int32_t UpdateDay = 0;
    bool operator==(const SlotRotation&) const = default;
};

// The rotation of the game-mode slots: {"s": {slot position text: {"r": rotation, "d": day}}}.
class GameModesRotationSlot : public DictionarySlot {
public:
    using Entries = tsl::ordered_map<std::string, SlotRotation>;

    ProgressSlotId SlotId() const override { return ProgressSlotId::GameModesRotation; }
    std::string Name() const override { return "GameModesRotation"; }
    Engine::Json Data() override { return Engine::Json{{"s", ToTree(entries_)}}; }
    void Clear() override { entries_.clear(); }

    std::optional<SlotRotation> GetSlotRotation(int32_t position) const;
    void SetSlotRotation(int32_t position, const SlotRotation& entry);
    void ReplaceAll(const Entries& entries) { entries_ = entries; }
    // Adds or overwrites each given entry, keeping the others.
    void Merge(const Entries& entries);
    const Entries& Rotations() const { return entries_; }

    static Engine::Json ToTree(const Entries& entries);

protected:
    void ApplyDictionary(const Engine::Json& dictionary) override;

private:
    Entries entries_;
};

}  // namespace Quillory
