#pragma once
#include "progression/tasks/GameTaskProgress.h"

namespace Quillory {

class GameTasksProgressSlot;

// Reads and writes the owner's record in the tasks progress slot. Each change is sent at once
// outside a match; during one it stays pending for the match's end.
class ServerSlotTaskProgress : public GameTaskProgress {
public:
    using GameTaskProgress::GameTaskProgress;

    int32_t Points() const override;
    void SetPoints(int32_t points) override;
    bool IsRewarded() const override;
    void SetRewarded(bool rewarded) override;
    bool IsCompleted() const override;
    void SetCompleted(bool completed) override;
    void Reset() override;

private:
    static GameTasksProgressSlot& Slot();
};

}  // namespace Quillory
