#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/engine/Cast.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/ObjectNames.h"
#include "platform/engine/World.h"

namespace Engine {

class Transform;

class GameObject : public Object {
public:
    // Creates an object in the current world's active scene (or under `parent`).
    static GameObject* Create(std::string_view name = "GameObject", Transform* parent = nullptr);

    const std::string& name() const override { return *name_; }
    void SetName(std::string_view n);
    Transform* transform() const { return transform_; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    int32_t layer() const { return layer_; }
    void SetLayer(int32_t l) { layer_ = l; }
    const std::string& tag() const { return *tag_; }
    void SetTag(std::string_view t);
    bool CompareTag(const std::string& t) const { return *tag_ == t; }
    int32_t sceneHandle() const { return scene_; }

    // Null when the component's own Awake or OnEnable destroyed it (or this object) at once.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        return Attach(std::move(c)) ? raw : nullptr;
    }
    Component* AddComponentPtr(std::unique_ptr<Component> c) {
        Component* raw = c.get();
        return Attach(std::move(c)) ? raw : nullptr;
    }

    // The first component that is a T. Answers are remembered per type until the component list
    // changes: a cast that misses walks the whole class tree, and the same look-ups repeat every frame.
    template <class T>
    T* GetComponent() const {
        const std::type_info* key = &typeid(T);
        if (const Lookup* l = Remembered(key)) return static_cast<T*>(l->found);
        T* found = FirstComponent<T>();
        lookups_.push_back(Lookup{key, found});
        return found;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_) {
            if (auto* t = Cast<T>(c.get())) out.push_back(t);
        }
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    // Depth first, this object first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    friend class Transform;
    explicit GameObject(const std::string& name) : name_(&name) {}
    // False when the component's hooks destroyed it.
    bool Attach(std::unique_ptr<Component> c);
    template <class F>
    bool Visit(bool includeInactive, F&& f) const;

    const std::string* name_;  // the world's copy
    const std::string* tag_ = &ObjectNames::Untagged();  // the world's copy
    int32_t layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    int32_t scene_ = 0;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    // The answer of GetComponent per requested type (a null one too), held as the cast pointer.
    struct Lookup {
        const std::type_info* type;
        void* found;
    };
    mutable std::vector<Lookup> lookups_;
    const Lookup* Remembered(const std::type_info* type) const {
        for (const Lookup& l : lookups_) {
            if (l.type == type) return &l;
        }
        return nullptr;
    }
    template <class T>
    T* FirstComponent() const {
        for (auto& c : components_) {
            if (T* found = Cast<T>(c.get())) return found;
        }
        return nullptr;
    }
    // GetComponent without remembering the answer: a walk over an object's children asks a whole
    // skeleton, whose bones mostly answer null and are seldom asked again.
    template <class T>
    T* PeekComponent() const {
        const Lookup* l = Remembered(&typeid(T));
        return l ? static_cast<T*>(l->found) : FirstComponent<T>();
    }
    void ComponentsChanged() { lookups_.clear(); }
};

}  // namespace Engine

#include "platform/engine/Transform.h"

namespace Engine {

template <class F>
bool GameObject::Visit(bool includeInactive, F&& f) const {
    if (!includeInactive && !activeInHierarchy_) return false;
    if (f(*this)) return true;
    for (Transform* child : transform_->children()) {
        if (child->gameObject()->Visit(includeInactive, f)) return true;
    }
    return false;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    Visit(includeInactive, [&](const GameObject& go) { return (found = go.PeekComponent<T>()) != nullptr; });
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        if (T* c = t->gameObject()->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    Visit(includeInactive, [&](const GameObject& go) {
        for (T* c : go.GetComponents<T>()) out.push_back(c);
        return false;
    });
    return out;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

// A scene-wide search casts without keeping GetComponent's answer on each object it passes: made
// once, it would leave an entry on thousands of objects that nobody asks again.
template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    T* found = nullptr;
    const auto own = [&found](const GameObject& go) {
        for (const auto& c : go.components_) {
            if ((found = Cast<T>(c.get()))) return true;
        }
        return false;
    };
    for (GameObject* root : roots_) {
        if (root->Visit(includeInactive, own)) return found;
    }
    return nullptr;
}

}  // namespace Engine
