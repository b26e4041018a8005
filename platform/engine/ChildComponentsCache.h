#pragma once
#include <type_traits>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/HierarchyChanges.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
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
        if (walking_) return root.GetComponentsInChildren<T>(true);  // the walked list stays as it is
        Refresh(root);
        std::vector<T*> out;
        out.reserve(found_.size());
        for (const auto& r : found_)
            if (T* c = r.Get()) out.push_back(c);
        return out;
    }

    // Calls f with each of them, as Of lists them when the call begins, without copying the list:
    // one destroyed by an earlier call of f is passed over. A call made from inside f (to either)
    // gathers a list of its own, so the list being walked stays as it was.
    template <class F>
    void ForEach(const GameObject& root, F&& f) {
        if (walking_) {
            for (T* c : root.GetComponentsInChildren<T>(true)) f(c);
            return;
        }
        Refresh(root);
        walking_ = true;
        struct Done {
            bool& walking;
            ~Done() { walking = false; }
        } done{walking_};
        for (const auto& r : found_)
            if (T* c = r.Get()) f(c);
    }

private:
    void Refresh(const GameObject& root) {
        auto& changes = root.world()->template Get<HierarchyChanges>();
        if (root_.Get() != &root || changes.ChangedSince(root, mark_)) {
            found_.clear();
            Gather(root);
            root_ = &root;
            mark_ = changes.Now();
        }
    }

    // GetComponentsInChildren<T>(true), in its order, without a list per object.
    void Gather(const GameObject& go) {
        for (const auto& owned : go.components()) {
            if (T* c = Cast<T>(owned.get())) found_.emplace_back(c);
        }
        for (const Transform* child : go.transform()->children()) Gather(*child->gameObject());
    }

    Ref<const GameObject> root_;
    uint64_t mark_ = 0;
    std::vector<Ref<T>> found_;
    bool walking_ = false;
};

}  // namespace Engine
