/*
 * Tracks task state and, beside it, the changes still to be reported. The setters compare the new
 * value with the stored one, note a difference in the pending changes and then store it. A load
 * replaces both parts, and as the converter reads no pending changes, none remain afterwards.
 */
#include "progress/slots/GameTasksProgressSlot.h"

#include <exception>

#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"

namespace Quillory {

GameTaskSaveData& GameTasksProgressSlot::GetTask(const std::string& id) {
    auto it = record_.TaskProgresses.find(id);
    if (it == record_.TaskProgresses.end()) {
        GameTaskSaveData task;
        task.id = id;
        it = record_.TaskProgresses.insert({id, task}).first;
    }
    return it.value();
}

void GameTasksProgressSlot::SetProgress(const std::string& id, int32_t value) {
    auto& task = GetTask(id);
    // Compared before the assignment below, which would hide the difference. Setting a new task to
    // 5 records "p": 5; setting 5 again records nothing.
    if (task.progress != value) record_.pendingChanges[id][std::string(GameTasksSaveConverter::kProgress)] = value;
    task.progress = value;
}

void GameTasksProgressSlot::SetCompleted(const std::string& id, bool flag) {
    auto& task = GetTask(id);
    // Compares flags, not counters: a loaded count of 3 set to true becomes 1 without a pending
    // change.
    if (task.IsCompleted() != flag) record_.pendingChanges[id][std::string(GameTasksSaveConverter::kCompleted)] = flag ? 1 : 0;
    task.completed = flag ? 1 : 0;
}

void GameTasksProgressSlot::SetRewarded(const std::string& id, bool flag) {
    auto& task = GetTask(id);
    if (task.IsRewarded() != flag) record_.pendingChanges[id][std::string(GameTasksSaveConverter::kRewarded)] = flag ? 1 : 0;
    task.rewarded = flag ? 1 : 0;
}

bool GameTasksProgressSlot::ResetTask(const std::string& id) {
    if (auto pending = record_.pendingChanges.find(id); pending != record_.pendingChanges.end()) {
        // The keys stay with value 0, so the reset itself can be reported; a pending {"p": 5, "c":
        // 1} becomes {"p": 0, "c": 0}.
        for (auto it = pending.value().begin(); it != pending.value().end(); ++it) it.value() = 0;
    }
    return record_.TaskProgresses.erase(id) > 0;
}

void GameTasksProgressSlot::ApplyDictionary(const Engine::Json& dictionary) {
    // The converter throws on anything but an object, so null is turned away here and keeps the
    // current record without logging an error.
    if (dictionary.is_null()) return;
    try {
        record_ = converter_.FromProgressTree(dictionary);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(Engine::Format("Exception in quests slot parse data: {0}", e.what()));
    }
}

}  // namespace Quillory
