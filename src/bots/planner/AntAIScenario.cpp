/*
 * Turns a JSON document into a scenario of plain data, checking the shape of each part before
 * reading it. Conditions give ids to atom names, and the items of actions and goals refer to those
 * ids. The ids are not resolved here, so an item with an unknown id is kept until the planner
 * loads the scenario.
 */
#include "bots/planner/AntAIScenario.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"

namespace Anthill::AI {

namespace {
constexpr const char* kTag = "[AntAIScenario] ";

// A missing key or a value that is not an array gives an empty list without a log entry, so an
// action may leave out its preconditions. An item without a value counts as false.
std::vector<AntAIScenario::Item> Items(const Engine::Json& j, const char* key) {
    std::vector<AntAIScenario::Item> out;
    if (!j.contains(key) || !j[key].is_array()) return out;
    for (const auto& i : j[key]) {
        if (!i.is_object() || !i.contains("id") || !i["id"].is_number_integer()) {
            Engine::Debug::LogError(std::string(kTag) + "an item without an id skipped");
            continue;
        }
        out.push_back({i["id"].get<int>(), i.value("value", false)});
    }
    return out;
}
}  // namespace

// With duplicate ids the first entry wins.
std::optional<std::string> AntAIScenario::Conditions::GetName(int id) const {
    for (const auto& i : list) {
        if (i.id == id) return i.name;
    }
    return std::nullopt;
}

int AntAIScenario::Conditions::GetIndex(const std::string& atom) const {
    for (const auto& i : list) {
        // Returns the item's id, not its place in the list: an atom with id 5 stored first gives
        // 5, while operator[] would need 0.
        if (i.name == atom) return i.id;
    }
    return -1;
}

AntAIScenario AntAIScenario::FromJson(const std::string& name, const Engine::Json& doc) {
    AntAIScenario s;
    s.name = name;
    if (!doc.is_object()) {
        Engine::Debug::LogError(std::string(kTag) + "\"" + name + "\" is not an object");
        // The caller still gets a scenario, with its name and nothing else.
        return s;
    }
    if (doc.contains("conditions") && doc["conditions"].is_object() && doc["conditions"].contains("list") &&
        doc["conditions"]["list"].is_array()) {
        for (const auto& c : doc["conditions"]["list"]) {
            if (c.is_object() && c.contains("id") && c["id"].is_number_integer() && c.contains("name") &&
                c["name"].is_string()) {
                s.conditions.list.push_back({c["id"].get<int>(), c["name"].get<std::string>()});
            }
        }
    }
    if (doc.contains("actions") && doc["actions"].is_array()) {
        for (const auto& a : doc["actions"]) {
            if (!a.is_object()) continue;
            Action action;
            // Without a usable name the default "<Unnamed>" stays, and the planner, which finds
            // actions by name, would treat two of them as one.
            if (a.contains("name") && a["name"].is_string()) action.name = a["name"].get<std::string>();
            action.isDefault = a.value("isDefault", false);
            // A missing cost stays 0, unlike the 1 given to actions the planner creates itself.
            if (a.contains("cost") && a["cost"].is_number_integer()) action.cost = a["cost"].get<int>();
            if (a.contains("state") && a["state"].is_string()) {
                auto& resources = Engine::Resources::Current();
                const auto path = a["state"].get<std::string>();
                // An absent or unloadable template leaves the state null, but the action is still
                // added and can take part in planning.
                action.state = resources.Exists(path) ? resources.LoadTemplate(path) : nullptr;
                if (!action.state) Engine::Debug::LogError(std::string(kTag) + "no state template \"" + path + "\"");
            }
            action.pre = Items(a, "pre");
            action.post = Items(a, "post");
            s.actions.push_back(std::move(action));
        }
    }
    if (doc.contains("goals") && doc["goals"].is_array()) {
        for (const auto& g : doc["goals"]) {
            if (!g.is_object()) continue;
            Goal goal;
            if (g.contains("name") && g["name"].is_string()) goal.name = g["name"].get<std::string>();
            goal.isDefault = g.value("isDefault", false);
            goal.conditions = Items(g, "conditions");
            s.goals.push_back(std::move(goal));
        }
    }
    return s;
}

}  // namespace Anthill::AI
