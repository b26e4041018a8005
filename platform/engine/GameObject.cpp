/*
 * Creates game objects through the current world and attaches components, telling the world about
 * each change so that it can run the hooks and update its records.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/HierarchyChanges.h"
#include "platform/engine/Transform.h"

namespace Engine {

GameObject* GameObject::Create(std::string_view name, Transform* parent) {
    return World::Current().CreateGameObject(name, parent);
}

// Only a world makes game objects, so every one has a world to keep its name and tag.
void GameObject::SetName(std::string_view n) { name_ = &world()->Get<ObjectNames>().Intern(n); }

void GameObject::SetTag(std::string_view t) { tag_ = &world()->Get<ObjectNames>().Intern(t); }

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Set before the call, so the world sees the new value.
    activeSelf_ = active;
    world()->ActiveChanged(this);
}

bool GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // Must precede registration: the component's accessors below go through this pointer, which is
    // also why they cannot be used in its constructor.
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    // Drops remembered answers, as a remembered null would hide the new component.
    ComponentsChanged();
    if (auto* changes = world()->Find<HierarchyChanges>()) changes->Changed(this);
    World::Scope scope(*world());
    // Comes last because the hooks run here may destroy the component or this object.
    return world()->RegisterComponent(raw);
}

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(const std::string& t) const { return gameObject_->CompareTag(t); }

}  // namespace Engine
