/*
 * Declares the composite and its single piece of running state, the met count. Children report
 * through OnChildMet and OnChildUnmet once Begin has followed them.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "modes/BaseGameModeCondition.h"
#include "platform/engine/Ref.h"

namespace Quillory::Modes {

// Stored data holds these numbers and the setter casts them directly, so existing values must not
// be renumbered.
enum class LogicConditionType : int32_t { OneOf = 0, Together = 1, Sequentially = 2 };

// A composite of child conditions: one of them, all together, or all in sequence.
class LogicGMCondition : public BaseGameModeCondition {
public:
    static void Register(Engine::ComponentRegistry& registry);

    LogicConditionType logicType = LogicConditionType::OneOf;
    std::vector<Engine::Ref<BaseGameModeCondition>> conditions;

    int32_t MetCount() const { return metCount_; }
    void SetMetCount(int32_t n);
    bool AllMet() const { return metCount_ == static_cast<int32_t>(conditions.size()); }

    void Begin();
    void OnChildMet();
    void OnChildUnmet();
    void OnDestroy() override;

private:
    void Follow(BaseGameModeCondition& child);
    void Unfollow(BaseGameModeCondition& child);
    // Used by Together and Sequentially; OneOf leaves it alone.
    int32_t metCount_ = 0;
};

}  // namespace Quillory::Modes
