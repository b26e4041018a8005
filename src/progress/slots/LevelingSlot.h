/*
 * Holds two independent numbers that Data writes and ApplyDictionary reads back under the same
 * short keys.
 */
#pragma once
#include <cstdint>

#include "progress/slots/base/DictionarySlot.h"

namespace Quillory {

// The player's level and experience: {"l": level, "e": experience}.
class LevelingSlot : public DictionarySlot {
public:
    ProgressSlotId SlotId() const override { return ProgressSlotId::Leveling; }
    std::string Name() const override { return "leveling"; }
    // Pairs that start with a text form an object: level 3 with experience 40 gives {"l": 3, "e":
    // 40}.
    Engine::Json Data() override { return Engine::Json{{"l", level_}, {"e", experience_}}; }
    void Clear() override {
        level_ = 1;
        experience_ = 0;
    }

    int32_t Level() const { return level_; }
    // Stored as given, with no range check and no effect on the experience.
    void SetLevel(int32_t value) { level_ = value; }
    int32_t Experience() const { return experience_; }
    void SetExperience(int32_t value) { experience_ = value; }

protected:
    void ApplyDictionary(const Engine::Json& dictionary) override;

private:
    int32_t level_ = 1;
    int32_t experience_ = 0;
};

}  // namespace Quillory
