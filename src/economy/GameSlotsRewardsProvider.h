#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "economy/RewardProviderTags.h"
#include "economy/RewardsProviderBase.h"
#include "progress/slots/TapRewardsSlot.h"

namespace Quillory {

// Division tokens once per game-mode slot, for each place its mode setups pay, again after the
// slot's date changes; the per-slot state lives in the tap-rewards slot. Does nothing while the
// big lobby chest is locked.
class GameSlotsRewardsProvider : public RewardsProviderBase {
public:
    static constexpr int32_t kDivTokens = 4001;

    GameSlotsRewardsProvider();
    ~GameSlotsRewardsProvider() override;

    std::string Name() const override { return RewardProviderTags::kGameSlots; }
    void ConsumeReward(const RewardData* data) override;
    int32_t TotalCount() const override;
    int32_t AvailableCount() const override;
    void Refresh() override;
    void Dispose() override;

    void OnSlotUpdated(int32_t slotIndex);
    void StoreGameSlots(const std::vector<TapRewardsGameSlot>& entries);

private:
    uint64_t slotToken_ = 0, chestsToken_ = 0, tokensToken_ = 0;
    bool chestsSubscribed_ = false, tokensSubscribed_ = false, disposed_ = false;
};

}  // namespace Quillory
