#pragma once
#include <type_traits>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Engine {

// FindObjectOfType's answer (the same objects in the same order: each root depth first, an
// object's components in order) without the answer GetComponent keeps on every object it asks.
// For a search across the whole scene that is made once: its kept answers would be one entry on
// each of thousands of objects that nobody asks again.
template <class T>
T* FindObjectOfTypeUncached(const World& world, bool includeInactive = false) {
    static_assert(std::is_base_of_v<Component, T>);
    struct Walk {
        bool includeInactive;
        T* operator()(const GameObject& go) const {
            if (!includeInactive && !go.activeInHierarchy()) return nullptr;
            for (const auto& c : go.components()) {
                if (T* found = dynamic_cast<T*>(c.get())) return found;
            }
            for (const Transform* child : go.transform()->children()) {
                if (T* found = (*this)(*child->gameObject())) return found;
            }
            return nullptr;
        }
    };
    const Walk walk{includeInactive};
    for (const GameObject* root : world.RootObjects()) {
        if (T* found = walk(*root)) return found;
    }
    return nullptr;
}

}  // namespace Engine
