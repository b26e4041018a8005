/*
 * Converts the two task records, progress and system, to JSON with short keys and back. Writing
 * omits what still equals the initial state, which is why reading begins with a default record and
 * fills in what is present. Small helpers check the kind of each value before it is used and throw
 * with the offending JSON in the message. The readers build a local record, so a throw hands the
 * caller no half-filled one.
 */
#include "progress/slots/GameTasksSaveConverter.h"

#include <stdexcept>
#include <string>

#include "progress/slots/base/SlotValue.h"

namespace Quillory {

namespace {

int32_t Int(const Engine::Json& v) {
    // Narrows what reaches SlotValue: booleans, lists and objects are refused here, while numeric
    // text is left for ToInt32 to judge.
    if (!v.is_number() && !v.is_null() && !v.is_string()) throw std::runtime_error("Unexpected value for an integer: " + v.dump());
    return SlotValue::ToInt32(v);
}

// Returns the argument itself, so a check can be chained into begin() or find() and the iterators
// still belong to the caller's tree.
const Engine::Json& Object(const Engine::Json& v) {
    if (!v.is_object()) throw std::runtime_error("Expected an object: " + v.dump());
    return v;
}

const Engine::Json& List(const Engine::Json& v) {
    if (!v.is_array()) throw std::runtime_error("Expected a list: " + v.dump());
    return v;
}

Engine::Json GroupTree(const tsl::ordered_map<int32_t, std::vector<std::string>>& groups) {
    Engine::Json tree = Engine::Json::object();
    for (const auto& [group, ids] : groups) tree[std::to_string(group)] = ids;
    return tree;
}

// The inverse of GroupTree: {"1": ["a", "b"]} becomes group 1 with ids a and b. A single id that
// is not a string rejects the whole tree.
void ReadGroups(const Engine::Json& tree, tsl::ordered_map<int32_t, std::vector<std::string>>& groups) {
    for (auto it = Object(tree).begin(); it != tree.end(); ++it) {
        std::vector<std::string> ids;
        for (const auto& e : List(it.value())) {
            if (!e.is_string()) throw std::runtime_error("Expected a task id: " + e.dump());
            ids.push_back(e.get<std::string>());
        }
        groups.insert_or_assign(SlotValue::KeyToInt32(it.key()), std::move(ids));
    }
}

}  // namespace

// Saves task state but not the pending changes. Counters shrink to flags: progress 3 with
// completed 2 is written as {"p": 3, "c": 1}.
Engine::Json GameTasksSaveConverter::ToProgressTree(const GameTasksProgressData& record) const {
    Engine::Json tasks = Engine::Json::object();
    for (const auto& [id, task] : record.TaskProgresses) {
        Engine::Json t = Engine::Json::object();
        if (task.progress > 0) t[std::string(kProgress)] = task.progress;
        if (task.IsCompleted()) t[std::string(kCompleted)] = 1;
        if (task.IsRewarded()) t[std::string(kRewarded)] = 1;
        // A task with nothing to save gets no entry, so a record of untouched tasks yields an
        // empty object.
        if (!t.empty()) tasks[id] = std::move(t);
    }
    Engine::Json tree = Engine::Json::object();
    if (!tasks.empty()) tree["tp"] = std::move(tasks);
    return tree;
}

Engine::Json GameTasksSaveConverter::ToSystemTree(const GameTasksSystemData& r) const {
    Engine::Json tree = Engine::Json::object();
    if (!r.StorageTasks.empty()) {
        Engine::Json st = Engine::Json::object();
        for (const auto& [k, v] : r.StorageTasks) st[k] = v;
        tree["st"] = std::move(st);
    }
    if (!r.SettingsTasks.empty()) {
        Engine::Json sett = Engine::Json::object();
        for (const auto& [k, v] : r.SettingsTasks) sett[k] = v;
        tree["sett"] = std::move(sett);
    }
    if (!r.UsedTasks.empty()) tree["ut"] = GroupTree(r.UsedTasks);
    if (!r.CurrentTasks.empty()) tree["ct"] = GroupTree(r.CurrentTasks);
    // These fields start at -1, which makes 0 a real value that has to be written.
    const auto atLeastZero = [&tree](const char* key, int32_t v) {
        if (v >= 0) tree[key] = v;
    };
    atLeastZero("lg", r._lastDayGenerateDailyTasks);
    atLeastZero("lr", r._lastDayRefreshDailyTask);
    atLeastZero("ligd", r._lastIndexGenerateDailyGifts);
    atLeastZero("ldg", r._lastDayGenerateDailyGifts);
    atLeastZero("lto", r._lastTimeOpenedDailyGifts);
    // This field starts at 0 instead of -1, so 0 can be left out and reads back the same.
    if (r._lastIndexOpenedDailyGifts > 0) tree["lio"] = r._lastIndexOpenedDailyGifts;
    atLeastZero("ligb", r._lastIndexGenerateBonusGifts);
    return tree;
}

GameTasksProgressData GameTasksSaveConverter::FromProgressTree(const Engine::Json& tree) const {
    GameTasksProgressData record;
    const auto tp = Object(tree).find("tp");
    // The end check has to come before the dereference. A null "tp" is accepted as no tasks,
    // whereas any other value that is not an object throws below.
    if (tp == tree.end() || tp->is_null()) return record;
    for (auto it = Object(*tp).begin(); it != tp->end(); ++it) {
        GameTaskSaveData task;
        task.id = it.key();
        const auto& t = Object(it.value());
        if (const auto p = t.find("p"); p != t.end()) task.progress = Int(*p);
        if (const auto c = t.find("c"); c != t.end()) task.completed = Int(*c);
        if (const auto r = t.find("r"); r != t.end()) task.rewarded = Int(*r);
        record.TaskProgresses.insert_or_assign(task.id, std::move(task));
    }
    return record;
}

GameTasksSystemData GameTasksSaveConverter::FromSystemTree(const Engine::Json& tree) const {
    GameTasksSystemData r;
    // Called for its check alone: a tree that is not an object throws before any lookup.
    Object(tree);
    // Absence is fine for each section, but a null one is not: "st": null fails the object check.
    if (const auto st = tree.find("st"); st != tree.end()) {
        for (auto it = Object(*st).begin(); it != st->end(); ++it) {
            const auto& list = List(it.value());
            r.StorageTasks.insert_or_assign(it.key(), std::vector<Engine::Json>(list.begin(), list.end()));
        }
    }
    if (const auto sett = tree.find("sett"); sett != tree.end()) {
        for (auto it = Object(*sett).begin(); it != sett->end(); ++it) r.SettingsTasks.insert_or_assign(it.key(), it.value());
    }
    if (const auto ut = tree.find("ut"); ut != tree.end()) ReadGroups(*ut, r.UsedTasks);
    if (const auto ct = tree.find("ct"); ct != tree.end()) ReadGroups(*ct, r.CurrentTasks);
    // Leaves the field at its initial value when the key is absent, matching the values that
    // ToSystemTree omits.
    const auto read = [&tree](const char* key, int32_t& field) {
        if (const auto v = tree.find(key); v != tree.end()) field = Int(*v);
    };
    read("lg", r._lastDayGenerateDailyTasks);
    read("lr", r._lastDayRefreshDailyTask);
    read("ligd", r._lastIndexGenerateDailyGifts);
    read("ldg", r._lastDayGenerateDailyGifts);
    read("lto", r._lastTimeOpenedDailyGifts);
    read("lio", r._lastIndexOpenedDailyGifts);
    read("ligb", r._lastIndexGenerateBonusGifts);
    return r;
}

}  // namespace Quillory
