/*
 * Keeps one GameTasksSystemData record and lets callers read and change it through typed methods.
 * Data turns the record into the saved tree through converter_, and ApplyDictionary is the hook
 * for a loaded dictionary. The one-line setters assign a single field and report nothing, while
 * the operations on tasks, settings and storages return a bool or an optional to their caller.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "progress/slots/GameTasksSaveConverter.h"
#include "progress/slots/base/DictionarySlot.h"

namespace Quillory {

// Current and used tasks per task group, the task system's settings and value storages, and the
// days and indexes of the last generations.
class GameTasksSystemSlot : public DictionarySlot {
public:
    static constexpr int32_t kDailyGroup = 2;
    using Ids = std::vector<std::string>;

    ProgressSlotId SlotId() const override { return ProgressSlotId::GameTasksSystem; }
    std::string Name() const override { return "tasks_slot_system"; }
    // Does the same as Clear: the whole record is replaced by a default one, so no task, setting
    // or day survives either call.
    void Initialize() override { r_ = {}; }
    Engine::Json Data() override { return converter_.ToSystemTree(r_); }
    void Clear() override { r_ = {}; }

    Ids GetUsedTasks(int32_t group) const;
    Ids GetCurrentTasks(int32_t group) const;
    // Gives the live record, not a snapshot: a reference kept by the caller shows later changes,
    // and default values after Clear.
    const GameTasksSystemData& Record() const { return r_; }
    void SetLastDayRefreshDailyTask(int32_t v) { r_._lastDayRefreshDailyTask = v; }
    void SetLastIndexGenerateDailyGifts(int32_t v) { r_._lastIndexGenerateDailyGifts = v; }
    void SetLastDayGenerateDailyGifts(int32_t v) { r_._lastDayGenerateDailyGifts = v; }
    void SetLastTimeOpenedDailyGifts(int32_t v) { r_._lastTimeOpenedDailyGifts = v; }
    void SetLastIndexOpenedDailyGifts(int32_t v) { r_._lastIndexOpenedDailyGifts = v; }
    void SetLastIndexGenerateBonusGifts(int32_t v) { r_._lastIndexGenerateBonusGifts = v; }
    // Assigns the day whatever is stored, with no result to check.
    void ForceLastDayGenerateDailyTasks(int32_t v) { r_._lastDayGenerateDailyTasks = v; }
    bool SetLastDayGenerateDailyTasks(int32_t day);

    bool SetCurrentTasks(int32_t group, const Ids& ids);
    bool ReplaceCurrentTask(const std::string& oldId, const std::string& newId, int32_t group);
    bool RefreshDailyTask(const std::string& oldId, const std::string& newId, int32_t day);
    bool ClearUsedTasks(int32_t group);
    bool ResetDailyGifts();
    bool IsNotUsed(int32_t group, const std::string& id) const;
    bool MarkUsed(int32_t group, const std::string& id);
    bool RemoveUsedFromCurrent(int32_t group, const std::string& id);

    // The optional lets a caller tell an absent result from a setting whose value is a JSON null.
    std::optional<Engine::Json> GetSetting(const std::string& key) const;
    bool SetSetting(const std::string& key, const std::optional<Engine::Json>& value);
    std::optional<std::vector<Engine::Json>> GetStorageValues(const std::string& key) const;
    bool AddStorageValue(const std::string& key, const Engine::Json& value);
    bool RemoveStorageValue(const std::string& key, const Engine::Json& value);
    // True only when the key was there; a second call for the same key returns false.
    bool ClearStorage(const std::string& key) { return r_.StorageTasks.erase(key) > 0; }

protected:
    void ApplyDictionary(const Engine::Json& dictionary) override;

private:
    GameTasksSystemData r_;
    GameTasksSaveConverter converter_;
};

}  // namespace Quillory
