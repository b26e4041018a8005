/*
 * Turns the quests JSON into typed sections for the task controllers. Parse checks the text and
 * passes the object to FromJson, which reads each section on its own. An absent or wrongly typed
 * quest section leaves its optional empty, so the others still load.
 */
#include "progression/tasks/GameTasksConfig.h"

#include "platform/engine/Debug.h"
#include "platform/engine/JsonText.h"

namespace Quillory {

namespace {

// Anything but an array gives an empty list, and entries that are not objects are skipped. The
// remaining records keep the document's order.
std::vector<GameTaskSetting> ReadList(const Engine::Json& j) {
    std::vector<GameTaskSetting> list;
    if (!j.is_array()) return list;
    for (const auto& e : j) {
        if (e.is_object()) list.push_back(GameTaskSetting::FromJson(e));
    }
    return list;
}

// A missing key and a value that IntegerOf cannot turn into an int32_t both read as 0.
int32_t ReadInt(const Engine::Json& j, const char* key) {
    auto it = j.find(key);
    return it == j.end() ? 0 : Engine::IntegerOf<int32_t>(*it).value_or(0);
}

}  // namespace

std::optional<GameTasksConfig> GameTasksConfig::Parse(const std::string& text) {
    // With these arguments a syntax error is expected back as a discarded value, which the next
    // check turns into nullopt.
    const Engine::Json j = Engine::JsonText::Parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Engine::Debug::LogError("[GameTasks] the quests configuration is not a JSON object");
        return std::nullopt;
    }
    return FromJson(j);
}

GameTasksConfig GameTasksConfig::FromJson(const Engine::Json& j) {
    GameTasksConfig c;
    if (!j.is_object()) return c;
    if (auto it = j.find("qd"); it != j.end() && it->is_object()) {
        // The namespace is spelled out because the member of the same name hides the type inside
        // this struct's functions.
        Quillory::DailyQuestsConfig d;
        // The short keys repeat at two levels: the outer "qd" is the daily section and this inner
        // one its task count. Likewise "qs" names the story section and also the list inside a
        // section.
        d._countTasksInDay = ReadInt(*it, "qd");
        d._costRefreshTask = ReadInt(*it, "cq");
        if (auto qs = it->find("qs"); qs != it->end()) d.TaskSettings = ReadList(*qs);
        c.DailyQuestsConfig = std::move(d);
    }
    if (auto it = j.find("qs"); it != j.end() && it->is_object()) {
        Quillory::StoryQuestsConfig s;
        s._countTaskInMoment = ReadInt(*it, "qm");
        if (auto qs = it->find("qs"); qs != it->end()) s.TaskSettings = ReadList(*qs);
        c.StoryQuestsConfig = std::move(s);
    }
    if (auto it = j.find("qbp"); it != j.end() && it->is_object()) {
        Quillory::BattlePassQuestsConfig b;
        b._timeRefreshQuests = ReadInt(*it, "tr");
        if (auto qs = it->find("qs"); qs != it->end() && qs->is_array()) {
            for (const auto& period : *qs) {
                // A missing period list uses up no period index.
                if (!period.is_array()) {
                    Engine::Debug::LogError("[GameTasks] listSettings == null");
                    continue;
                }
                for (const auto& e : period) {
                    if (!e.is_object()) Engine::Debug::LogError("[GameTasks] taskSettings == null");
                }
                // An empty period is still added, since its position is its index. With [[a],
                // null, [b]] the result is two periods, and b sits at index 1.
                b.TaskSettings.push_back(ReadList(period));
            }
        }
        c.BattlePassQuestsConfig = std::move(b);
    }
    if (auto it = j.find("dg"); it != j.end()) c.DailyGistsConfig = *it;
    if (auto it = j.find("bg"); it != j.end()) c.BonusGistsConfig = *it;
    return c;
}

}  // namespace Quillory
