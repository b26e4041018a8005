/*
 * Implements task progress without any storage behind it, with both flags held as 0 or 1 and read
 * as "greater than zero". The setters are independent: setting points never marks the task
 * completed. The constructor's Reset call runs this class's version, even for a derived object.
 */
#pragma once
#include "progression/tasks/GameTaskProgress.h"

namespace Quillory {

// Kept in the object only: the facts end with it.
class LocalFieldsTaskProgress : public GameTaskProgress {
public:
    explicit LocalFieldsTaskProgress(GameTask* owner) : GameTaskProgress(owner) { Reset(); }

    int32_t Points() const override { return points_; }
    void SetPoints(int32_t points) override;
    bool IsRewarded() const override { return rewarded_ > 0; }
    void SetRewarded(bool rewarded) override { rewarded_ = rewarded ? 1 : 0; }
    bool IsCompleted() const override { return completed_ > 0; }
    void SetCompleted(bool completed) override;
    void Reset() override;

private:
    int32_t points_ = 0;
    int32_t rewarded_ = 0;
    int32_t completed_ = 0;
};

}  // namespace Quillory
