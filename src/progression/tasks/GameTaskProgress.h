/*
 * Abstract store for one task's progress, so that a task works the same way whether its facts sit
 * in the object or in the synchronised progress.
 */
#pragma once
#include <cstdint>

namespace Quillory {

class GameTask;

// Where a task's points, completed mark and rewarded mark live.
class GameTaskProgress {
public:
    explicit GameTaskProgress(GameTask* owner) : owner_(owner) {}
    virtual ~GameTaskProgress() = default;

    GameTask* Owner() const { return owner_; }
    void SetOwner(GameTask* owner) { owner_ = owner; }

    virtual int32_t Points() const = 0;
    virtual void SetPoints(int32_t points) = 0;
    virtual bool IsRewarded() const = 0;
    virtual void SetRewarded(bool rewarded) = 0;
    virtual bool IsCompleted() const = 0;
    virtual void SetCompleted(bool completed) = 0;
    virtual void Reset() = 0;

private:
    // A plain pointer that is not owned: the destructor leaves the task alone, and the pointer
    // must be valid whenever it is used.
    GameTask* owner_;
};

}  // namespace Quillory
