#pragma once
#include <type_traits>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/HierarchyChanges.h"
#include "platform/engine/Ref.h"
#include "platform/engine/World.h"

namespace Engine {

// The T components of an object and all its descendants, inactive ones too, in the order
// GetComponentsInChildren<T>(true) lists them, gathered again only after that subtree changed
// shape: for code that asks the same object every frame.
template <class T>
class ChildComponentsCache {
    static_assert(std::is_base_of_v<Object, T>);

public:
    std::vector<T*> Of(const GameObject& root) {
        auto& changes = root.world()->template Get<HierarchyChanges>();
        if (root_.Get() != &root || changes.ChangedSince(root, mark_)) {
            found_.clear();
            for (T* c : root.GetComponentsInChildren<T>(true)) found_.emplace_back(c);
            root_ = &root;
            mark_ = changes.Now();
        }
        std::vector<T*> out;
        out.reserve(found_.size());
        for (const auto& r : found_)
            if (T* c = r.Get()) out.push_back(c);
        return out;
    }

private:
    Ref<const GameObject> root_;
    uint64_t mark_ = 0;
    std::vector<Ref<T>> found_;
};

}  // namespace Engine
