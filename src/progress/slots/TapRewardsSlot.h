#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "progress/slots/base/DictionarySlot.h"

namespace Quillory {

// One game-mode slot's tap reward: the slot's date as Unix seconds and whether it was won.
struct TapRewardsGameSlot {
    int32_t SlotIndex = 0;
    int32_t ChangeTime = 0;
    int32_t RewardGained = 0;
    bool operator==(const TapRewardsGameSlot&) const = default;
};

struct TapRewardsData {
    int32_t CatsUpdateTime = 0;
    std::optional<std::vector<int32_t>> SelectedCats;
    std::optional<std::vector<TapRewardsGameSlot>> GameSlots;
};

// The tap-reward character selection with its rotation time and the game-mode slot rewards.
// The record is absent until the slot is applied or cleared.
class TapRewardsSlot : public DictionarySlot {
public:
    ProgressSlotId SlotId() const override { return ProgressSlotId::TapRewards; }
    std::string Name() const override { return "TapRewards"; }
    Engine::Json Data() override;
    // The base text, with a debug line of it in the log.
    std::string CanonicalText() override;
    void Clear() override { record_ = TapRewardsData{}; }

    std::optional<std::vector<int32_t>> SelectedCats() const;
    // -1 without a record.
    int32_t CatsUpdateTime() const { return record_ ? record_->CatsUpdateTime : -1; }
    std::optional<std::vector<TapRewardsGameSlot>> GameSlots() const;
    // The setters make the record when it is missing.
    void SetSelectedCats(const std::optional<std::vector<int32_t>>& cats) { Record().SelectedCats = cats; }
    void SetCatsUpdateTime(int32_t time) { Record().CatsUpdateTime = time; }
    void SetGameSlots(const std::optional<std::vector<TapRewardsGameSlot>>& slots) { Record().GameSlots = slots; }

    static Engine::Json GameSlotTree(const TapRewardsGameSlot& slot);

protected:
    void ApplyDictionary(const Engine::Json& dictionary) override;

private:
    TapRewardsData& Record();
    std::optional<TapRewardsData> record_;
};

}  // namespace Quillory
