/*
 * Loads the ability descriptions once per world and finds them by ID. Instance copies the loaded
 * asset into the world's statics and then indexes it, so lookups work on that copy. The index
 * holds positions in the list, which ties it to the list's current order.
 */
#include "abilities/AbilitiesInfoStorage.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

namespace Quillory::Abilities {

void from_json(const Engine::Json& j, AbilitiesInfoStorage& s) {
    // Replaces the old list but leaves the index alone, so Initialize must run before the next
    // lookup.
    s.abilities.clear();
    if (auto it = j.find("abilities"); it != j.end() && it->is_array()) {
        for (const auto& e : *it)
            if (e.is_object()) s.abilities.push_back(e.get<AbbilityDescription>());
    }
}

AbilitiesInfoStorage* AbilitiesInfoStorage::Instance() {
    auto& slot = Engine::World::Current().Statics<AbilitiesInfoStorage>().instance;
    // A failed load leaves the slot empty, so the next call tries again.
    if (!slot) {
        auto loaded = Engine::Resources::Current().Load<AbilitiesInfoStorage>(kResourcePath);
        if (!loaded) {
            Engine::Debug::LogError("[AbilitiesInfoStorage] can't load \"AbilitiesInfoStorage\"");
            return nullptr;
        }
        slot = std::make_shared<AbilitiesInfoStorage>(*loaded);
        slot->Initialize();
    }
    return slot.get();
}

void AbilitiesInfoStorage::Initialize() {
    abilitiesInfo_.clear();
    // Positions stay right when the storage is copied, which pointers into the list would not.
    for (size_t i = 0; i < abilities.size(); ++i) abilitiesInfo_[abilities[i].ID] = i;
}

const AbbilityDescription* AbilitiesInfoStorage::GetAbilityInfo(const std::string& id) const {
    auto it = abilitiesInfo_.find(id);
    if (it == abilitiesInfo_.end()) {
        Engine::Debug::LogError("No such ability");
        return nullptr;
    }
    // Points into the list, so it is valid only until the list changes or the storage goes away.
    return &abilities[it->second];
}

}  // namespace Quillory::Abilities
