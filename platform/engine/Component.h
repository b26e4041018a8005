#pragma once
#include <string>
#include <vector>

#include "platform/engine/Object.h"

namespace Engine {

class GameObject;
class Transform;

// Base of every scene component; lives on exactly one game object.
class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const override;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // True for Behaviour and its subclasses; the world runs hooks only on those.
    virtual bool IsBehaviour() const { return false; }

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
};

}  // namespace Engine
