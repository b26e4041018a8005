/*
 * Loads the effect catalogue into the current world's statics and resolves effects by name or list
 * position. Parsing fills just the list, and BuildIndexes must follow before Get or GetByIndex can
 * find anything; Instance does both in that order. The pointers handed out refer to elements of
 * the list, so changing it can leave them dangling.
 */
#include "combat/CombatParametersEffectsStorage.h"

#include "combat/CombatFeatureLog.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

namespace CombatConstructionSystem {

void from_json(const Engine::Json& j, CombatParameterEffect& e) {
    // A missing name becomes an empty string, and a missing destination leaves that part of the
    // entry as it was.
    e.effectName = j.value("effectName", std::string());
    if (auto it = j.find("effectDestParam"); it != j.end() && it->is_object()) {
        e.effectDestParam.holderComponentID = it->value("holderComponentID", std::string());
        e.effectDestParam.holderParamName = it->value("holderParamName", std::string());
    }
}

void from_json(const Engine::Json& j, CombatParametersEffectsStorage& s) {
    s.effectsList.clear();
    if (auto it = j.find("effectsList"); it != j.end() && it->is_array()) {
        for (const auto& e : *it) s.effectsList.push_back(e.get<CombatParameterEffect>());
    }
}

CombatParametersEffectsStorage* CombatParametersEffectsStorage::Instance() {
    auto& slot = Engine::World::Current().Statics<CombatParametersEffectsStorage>().instance;
    if (!slot) {
        auto loaded = Engine::Resources::Current().Load<CombatParametersEffectsStorage>("CombatParametersEffectsStorage");
        if (!loaded) {
            CombatFeatureLog::Logger().LogError("Can't load CombatParametersEffectsStorage!");
            // The slot stays empty after a failure, so the next call tries to load again.
            return nullptr;
        }
        // The world gets its own copy, so indexing does not touch the loaded asset.
        slot = std::make_shared<CombatParametersEffectsStorage>(*loaded);
        slot->BuildIndexes();
    }
    return slot.get();
}

void CombatParametersEffectsStorage::BuildIndexes() {
    effectsDict.clear();
    effectsIDs.clear();
    for (size_t i = 0; i < effectsList.size(); ++i) {
        const std::string& name = effectsList[i].effectName;
        if (effectsIDs.count(name)) {
            CombatFeatureLog::Logger().LogError("CombatParametersEffectsStorage dublicated effect name " + name + "!");
            // A repeated name is left out of both maps but keeps its place in the list: for A, B,
            // A, position 2 is not indexed and GetByIndex(2) returns null.
            continue;
        }
        effectsDict[static_cast<int32_t>(i)] = i;
        effectsIDs[name] = static_cast<int32_t>(i);
    }
}

const CombatParameterEffect* CombatParametersEffectsStorage::Get(const std::string& effectName) const {
    auto it = effectsIDs.find(effectName);
    // The name leads to a position first and then to the entry; an unknown name gives null without
    // logging, which is left to the caller.
    return it == effectsIDs.end() ? nullptr : GetByIndex(it->second);
}

const CombatParameterEffect* CombatParametersEffectsStorage::GetByIndex(int32_t position) const {
    auto it = effectsDict.find(position);
    return it == effectsDict.end() ? nullptr : &effectsList[it->second];
}

}  // namespace CombatConstructionSystem
