/*
 * Indexes tagged objects twice: a list of holders per tag, and a single holder for each tag of a
 * unique set. Register and Unregister walk the component's tag set and keep both maps in step,
 * logging an error where an entry is not as expected.
 */
#include "tutorial/CompoundTagRegistry.h"

#include <algorithm>

#include "core/settings/Defs.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "tutorial/CompoundTagBehaviour.h"

namespace Quillory {

namespace {
// Wraps the registry in a nested Statics type, the form the world's Statics lookup takes, so that
// each world holds its own registry.
struct CompoundTagRegistryStatics {
    struct Statics {
        CompoundTagRegistry registry;
    };
};
}  // namespace

CompoundTagRegistry& CompoundTagRegistry::Instance() {
    return Engine::World::Current().Statics<CompoundTagRegistryStatics>().registry;
}

CompoundTagBehaviour* CompoundTagRegistry::GetUnique(const std::string& tag) const {
    const auto it = unique_.find(tag);
    return it == unique_.end() ? nullptr : it->second.Get();
}

const CompoundTagRegistry::Objects* CompoundTagRegistry::GetAll(const std::string& tag) const {
    const auto it = tagged_.find(tag);
    return it == tagged_.end() ? nullptr : &it->second;
}

void CompoundTagRegistry::Register(CompoundTagBehaviour& component) {
    const auto& set = component.Tag();
    for (const auto& tag : set.Tags()) {
        auto& objects = tagged_[tag];
        // A component stands at most once in a tag's list; a second registration is logged and
        // leaves the list alone.
        if (std::find(objects.begin(), objects.end(), &component) != objects.end()) {
            Engine::Debug::LogError(kInconsistency);
        } else {
            objects.emplace_back(&component);
        }
        if (!set.IsUnique()) continue;
        const auto it = unique_.find(tag);
        // The first holder keeps a unique tag. If A and then B register the same one, both are in
        // the tag's list but GetUnique still answers A, and the clash is logged only with verbose
        // logging on.
        if (it == unique_.end()) {
            unique_.emplace(tag, Engine::Ref<CompoundTagBehaviour>(&component));
        } else if (::Core::Defs::IsVerboseLogging) {
            const auto* held = it->second.Get();
            Engine::Debug::LogError("[CompoundTag]: Can't register GameObject[" + component.gameObject()->name() +
                                    "] with unique Tag [" + tag + "], because its already registered with GameObject[" +
                                    (held ? held->gameObject()->name() : std::string()) + "]");
        }
    }
}

void CompoundTagRegistry::Unregister(CompoundTagBehaviour& component) {
    const auto& set = component.Tag();
    // Goes by the tags and the flag the set holds at this moment, not by a copy from registration.
    for (const auto& tag : set.Tags()) {
        auto it = tagged_.find(tag);
        if (it == tagged_.end()) {
            Engine::Debug::LogError(kInconsistency);
            continue;
        }
        // The ordered map's iterator gives only const access through its arrow; value() is needed
        // to change the list.
        auto& objects = it.value();
        const auto at = std::find(objects.begin(), objects.end(), &component);
        if (at == objects.end()) {
            Engine::Debug::LogError(kInconsistency);
        } else {
            objects.erase(at);
        }
        if (!set.IsUnique()) continue;
        if (unique_.erase(tag) == 0) Engine::Debug::LogError(kInconsistency);
    }
}

}  // namespace Quillory
