/*
 * Reads one task record from JSON with short keys, leniently: absent fields keep their defaults,
 * and unusable rewards are dropped one by one while the rest of the record stays.
 */
#include "progression/tasks/GameTaskSetting.h"

#include "platform/engine/Debug.h"
#include "progress/catalog/ItemCatalog.h"
#include "progress/catalog/ItemParamsJsonConverter.h"

namespace Quillory {

GameTaskSetting GameTaskSetting::FromJson(const Engine::Json& j) {
    GameTaskSetting s;
    if (!j.is_object()) return s;
    // Read before the rewards, so that the log line about a dropped one can name the task.
    if (auto it = j.find("i"); it != j.end()) s._id = Engine::IntegerOf<int32_t>(*it).value_or(0);
    if (auto it = j.find("c"); it != j.end()) {
        s.Complexity = static_cast<GameTaskComplexity>(Engine::IntegerOf<int32_t>(*it).value_or(0));
    }
    if (auto it = j.find("d"); it != j.end() && it->is_string()) s.DiscriptionKey = it->get<std::string>();
    if (auto it = j.find("ig"); it != j.end()) s.IdGroup = Engine::IntegerOf<int32_t>(*it).value_or(0);
    if (auto it = j.find("as"); it != j.end()) s.ActionSettings = GameTaskActionSettings::FromJson(*it);
    if (auto it = j.find("r"); it != j.end() && it->is_array()) {
        for (const auto& entry : *it) {
            ItemParamsPtr reward;
            // Turning the exception into null keeps one malformed entry from losing the whole
            // record.
            try {
                reward = ItemParamsJsonConverter::ReadJson(entry);
            } catch (const std::exception&) {
                reward = nullptr;
            }
            // The null test comes first because the other two read the reward. A known item with
            // count 0 is dropped, with count 1 it is kept.
            if (!reward || !ItemCatalog::Instance().Contains(reward->Id()) || reward->Count() < 1) {
                Engine::Debug::LogError("[GameTasks] task " + std::to_string(s._id) + " drops the reward " + entry.dump() +
                                        ": unknown item or a count below 1");
                continue;
            }
            s.Rewards->push_back(std::move(reward));
        }
    }
    return s;
}

}  // namespace Quillory
