/*
 * Keeps the list of buff tag names for the current world and translates between names and indices.
 * Instance returns the stored list or builds it from a JSON resource on first use; Install puts a
 * ready list in its place. Both work on the same per-world static.
 */
#include "combat/abilities/CombatBuffTagsStorager.h"

#include "combat/CombatFeatureLog.h"
#include "platform/engine/Json.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

namespace Quillory::Buffs {

// An installed list is returned by Instance as it is, with no resource load. Installing null makes
// the next Instance call load again.
void CombatBuffTagsStorager::Install(std::shared_ptr<CombatBuffTagsStorager> storager) {
    Engine::World::Current().Statics<CombatBuffTagsStorager>().instance = std::move(storager);
}

CombatBuffTagsStorager* CombatBuffTagsStorager::Instance() {
    auto& s = Engine::World::Current().Statics<CombatBuffTagsStorager>();
    if (s.instance) return s.instance.get();
    auto& resources = Engine::Resources::Current();
    std::shared_ptr<const Engine::Json> doc = resources.Exists(kResourceName) ? resources.LoadJson(kResourceName) : nullptr;
    // `tags` points into the document, so `doc` has to stay alive until the loop below is done.
    const Engine::Json* tags = doc && doc->is_object() && doc->contains("tags") ? &(*doc)["tags"] : nullptr;
    // Nothing is stored on this path, so each later call tries the load again and logs again if it
    // fails.
    if (!tags || !tags->is_array()) {
        CombatConstructionSystem::CombatFeatureLog::Logger().LogError("Can't load CombatBuffTagsStorager!");
        return nullptr;
    }
    auto loaded = std::make_shared<CombatBuffTagsStorager>();
    loaded->tags.reserve(100);
    // An entry is the tag's name, or the shipped form {"tag": name, "buffType": n}.
    for (const auto& t : *tags) {
        const Engine::Json* name = t.is_object() && t.contains("tag") ? &t["tag"] : &t;
        // An entry without a string name still takes a slot, as an empty string, so the following
        // indices keep matching the resource. For ["a", 5, "c"], "c" stays at index 2.
        loaded->tags.push_back(name->is_string() ? name->get<std::string>() : std::string());
    }
    s.instance = loaded;
    return loaded.get();
}

int32_t CombatBuffTagsStorager::IndexOfTag(const std::string& name) const {
    // With duplicate names the first index wins.
    for (size_t i = 0; i < tags.size(); ++i) {
        if (tags[i] == name) return static_cast<int32_t>(i);
    }
    return -1;
}

// An index out of range gives an empty string: with three tags, both -1 and 3 do.
std::string CombatBuffTagsStorager::TagAt(int32_t index) const {
    return index >= 0 && static_cast<size_t>(index) < tags.size() ? tags[index] : std::string();
}

}  // namespace Quillory::Buffs
