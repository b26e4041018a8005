#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "progression/tasks/GameTaskActionAbstract.h"
#include "progression/tasks/GameTaskData.h"
#include "progression/tasks/GameTaskProgress.h"

namespace Quillory {

// One task at run time: turns its action's reports into points while active, completes once,
// resets per life or per match when asked to, and pays its rewards once.
class GameTask : public std::enable_shared_from_this<GameTask> {
public:
    struct Statics {
        Engine::Event<GameTask*> ProgressChanged;
        Engine::Event<GameTask*, bool> Completed;
        Engine::Event<GameTask*> Rewarded;
    };
    static Statics& S();
    static Engine::Event<GameTask*>& ProgressChanged() { return S().ProgressChanged; }
    static Engine::Event<GameTask*, bool>& Completed() { return S().Completed; }
    static Engine::Event<GameTask*>& Rewarded() { return S().Rewarded; }

    explicit GameTask(GameTaskData data);
    virtual ~GameTask();
    GameTask(const GameTask&) = delete;
    GameTask& operator=(const GameTask&) = delete;

    const std::string& Key() const { return key_; }
    const GameTaskData& Data() const { return data_; }
    int32_t Id() const { return data_.id; }
    GameTaskType Type() const { return data_.type; }
    GameTaskComplexity Complexity() const { return data_.complexity; }
    int32_t GroupId() const { return data_.groupId; }
    const std::vector<ItemParamsPtr>& Rewards() const { return *data_.rewards; }
    // The action's own settings (a random cat chosen by it included); the data's without an action.
    const GameTaskActionSettings& ActionSettings() const;
    GameTaskActionAbstract* Action() const { return action_.get(); }
    int32_t NeededCount() const { return neededCount_; }
    bool IsActive() const { return active_; }

    int32_t Points() const { return progress_->Points(); }
    bool IsCompleted() const { return progress_->IsCompleted(); }
    bool IsRewarded() const { return progress_->IsRewarded(); }
    bool HasRewards() const { return !data_.rewards->empty(); }
    bool CanTakeReward() const { return HasRewards() && !IsRewarded() && IsCompleted(); }

    void SetActive(bool active);
    void AddProgress(int32_t points) { AddProgress(points, false); }
    void AddProgress(int32_t points, bool flag);
    // Adds the missing points at once.
    void Complete(bool flag);
    void Complete() { Complete(true); }
    void CompleteSilently() { Complete(false); }
    bool TakeReward(const std::function<void()>& callback = nullptr);
    void ResetProgress();
    virtual std::string Description() const;
    // "[key[points/needed] type=... aType=...]".
    std::string ToString() const;

private:
    // Undoes what activation subscribed, if it did.
    void StopAction();
    void StartListening();
    void StopListening();
    void ResetIfNotCompleted();
    void MarkCompleted(bool flag);

    GameTaskData data_;
    std::string key_;
    bool active_ = false;
    bool listening_ = false;
    std::unique_ptr<GameTaskProgress> progress_;
    std::unique_ptr<GameTaskActionAbstract> action_;
    int32_t neededCount_ = 0;
    std::vector<std::function<void()>> unlisten_;
    Engine::Event<int32_t>::Token progressToken_ = 0;
};

}  // namespace Quillory
