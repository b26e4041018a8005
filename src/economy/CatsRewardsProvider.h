#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "economy/TapRewardsSettings.h"
#include "economy/RewardProviderTags.h"
#include "economy/TimedRewardsProviderBase.h"
#include "platform/engine/Routine.h"

namespace Quillory {

class TapRewardsSlot;

// One reward per character of a rotating selection of owned characters; the selection and its
// rotation time live in the tap-rewards slot. Does nothing while the big lobby chest is locked.
class CatsRewardsProvider : public TimedRewardsProviderBase {
public:
    static constexpr float kCheckSeconds = 10.0f;

    CatsRewardsProvider();
    ~CatsRewardsProvider() override;

    std::string Name() const override { return RewardProviderTags::kCats; }
    void ConsumeReward(const RewardData* data) override;
    int32_t TotalCount() const override;
    void Refresh() override;
    std::optional<int64_t> SecondsToRefresh() const override;
    void Dispose() override;

    bool SelectNextCats(int32_t count, const std::vector<int32_t>* exclusions, std::vector<int32_t>& result) const;
    void SelectNewCats();
    void OnCatObtained(int32_t catId);
    void StoreSelectedCats(const std::vector<int32_t>& ids);

private:
    Engine::Routine Rotation();
    void AddRewards(const std::vector<int32_t>& ids, const CatsRewardsSettings& settings);

    Engine::RoutineHandle rotation_;
    uint64_t configToken_ = 0, itemToken_ = 0, chestsToken_ = 0;
    bool configSubscribed_ = false, chestsSubscribed_ = false, disposed_ = false;
};

}  // namespace Quillory
