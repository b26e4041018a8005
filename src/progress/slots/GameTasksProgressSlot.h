#pragma once
#include <string>

#include "progress/slots/GameTasksSaveConverter.h"
#include "progress/slots/base/DictionarySlot.h"

namespace Quillory {

// Progress, completion and reward state of every task, and which of them changed since last
// reported. Tree: {"tp": {task id: {"p": progress, "c": 1, "r": 1}}}, untouched tasks left out.
class GameTasksProgressSlot : public DictionarySlot {
public:
    using Changes = tsl::ordered_map<std::string, tsl::ordered_map<std::string, int32_t>>;

    ProgressSlotId SlotId() const override { return ProgressSlotId::GameTasksProgress; }
    std::string Name() const override { return "tasks_slot_progress"; }
    void Initialize() override { record_ = {}; }
    Engine::Json Data() override { return converter_.ToProgressTree(record_); }
    void Clear() override { record_ = {}; }

    // Created and stored with zero values when absent.
    GameTaskSaveData& GetTask(const std::string& id);
    void SetProgress(const std::string& id, int32_t value);
    void SetCompleted(const std::string& id, bool flag);
    void SetRewarded(const std::string& id, bool flag);
    // Every pending change of the task becomes 0; true when a saved record was removed.
    bool ResetTask(const std::string& id);
    Changes GetChanges() const { return record_.pendingChanges; }
    void ClearChanges() { record_.pendingChanges.clear(); }
    const GameTasksProgressData& Record() const { return record_; }

protected:
    void ApplyDictionary(const Engine::Json& dictionary) override;

private:
    GameTasksProgressData record_;
    GameTasksSaveConverter converter_;
};

}  // namespace Quillory
