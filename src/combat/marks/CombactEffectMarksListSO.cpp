/*
 * Reads the table of mark definitions from a JSON resource and answers lookups by name. Instance
 * returns the list held in the current world's statics, or parses the resource and stores the
 * result there. FromEntries builds the name index that GetMark uses, and Install puts a ready-made
 * list in place of a loaded one.
 */
#include "combat/marks/CombactEffectMarksListSO.h"

#include "combat/CombatFeatureLog.h"
#include "platform/engine/Json.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

namespace CombatConstructionSystem {

std::shared_ptr<CombactEffectMarksListSO> CombactEffectMarksListSO::FromEntries(std::vector<MarkInfo> entries) {
    auto list = std::make_shared<CombactEffectMarksListSO>();
    list->marks = std::move(entries);
    for (size_t i = 0; i < list->marks.size(); ++i) {
        const std::string& n = list->marks[i].name;
        // emplace leaves an existing key alone. For the names a, b, a the index holds a at 0 and b
        // at 1, while the third entry stays in marks but cannot be reached by name.
        if (!list->effectsIDs.emplace(n, i).second) {
            CombatFeatureLog::Logger().LogError("CombactEffectMarksStorage dublicated effect name " + n + "!");
        }
    }
    return list;
}

// Replaces the current list, and installing null makes the next Instance call load the resource
// again.
void CombactEffectMarksListSO::Install(std::shared_ptr<CombactEffectMarksListSO> list) {
    Engine::World::Current().Statics<CombactEffectMarksListSO>().instance = std::move(list);
}

CombactEffectMarksListSO* CombactEffectMarksListSO::Instance() {
    auto& s = Engine::World::Current().Statics<CombactEffectMarksListSO>();
    if (s.instance) return s.instance.get();
    auto& resources = Engine::Resources::Current();
    std::shared_ptr<const Engine::Json> doc =
        resources.Exists(kResourceName) ? resources.LoadJson(kResourceName) : nullptr;
    // Ends up null if the resource, an object at the root or the "marks" key is missing, so all
    // these cases share the one error below.
    const Engine::Json* marks = doc && doc->is_object() && doc->contains("marks") ? &(*doc)["marks"] : nullptr;
    if (!marks || !marks->is_array()) {
        CombatFeatureLog::Logger().LogError("Can't load CombactEffectMarksStorage!");
        return nullptr;
    }
    std::vector<MarkInfo> entries;
    for (const auto& m : *marks) {
        // One bad entry is logged and dropped without failing the whole load.
        if (!m.is_object() || !m.contains("name") || !m["name"].is_string()) {
            CombatFeatureLog::Logger().LogError("CombactEffectMarksStorage entry without a name skipped");
            continue;
        }
        MarkInfo info;
        info.name = m["name"].get<std::string>();
        // A value of the wrong type is treated like a missing one: "2" as a string or 2.5 gives
        // the fallback.
        auto number = [&m](const char* key, int32_t fallback) {
            return m.contains(key) && m[key].is_number_integer() ? m[key].get<int32_t>() : fallback;
        };
        auto flag = [&m](const char* key, bool fallback) {
            return m.contains(key) && m[key].is_boolean() ? m[key].get<bool>() : fallback;
        };
        const int32_t stack = number("stackType", 0);
        const int32_t effect = number("combatEffectType", 0);
        // The range is checked before the cast so that no undefined enum value gets in: 3 is kept,
        // 4 or -1 becomes StackMark.
        info.stackType = stack >= 0 && stack <= 3 ? static_cast<MarkStackType>(stack) : MarkStackType::StackMark;
        info.combatEffectType =
            effect >= 0 && effect <= 2 ? static_cast<CombatEffectType>(effect) : CombatEffectType::None;
        info.considerNetworkTime = flag("considerNetworkTime", true);
        info.synchViaServer = flag("synchViaServer", false);
        entries.push_back(std::move(info));
    }
    s.instance = FromEntries(std::move(entries));
    return s.instance.get();
}

// The pointer refers into marks, so it holds only while the list lives and that vector is
// unchanged. An unknown name gives null.
const MarkInfo* CombactEffectMarksListSO::GetMark(const std::string& name) const {
    auto it = effectsIDs.find(name);
    return it == effectsIDs.end() ? nullptr : &marks[it->second];
}

}  // namespace CombatConstructionSystem
