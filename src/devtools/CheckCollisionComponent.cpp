/*
 * Logs the first trigger enter, stay and exit that this component receives, naming both objects by
 * their hierarchy paths. Each event kind has its own flag, which is never reset.
 */
#include "devtools/CheckCollisionComponent.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"

namespace Quillory {

void CheckCollisionComponent::Register(Engine::ComponentRegistry& registry) {
    registry.Register<CheckCollisionComponent>("CheckCollisionComponent");
}

std::string CheckCollisionComponent::PathOf(const Engine::Transform* t) {
    std::string path;
    // Walks up from the object and puts each parent's name in front: "Gun", then "Hand/Gun", then
    // "Root/Hand/Gun". A null transform gives an empty path.
    for (; t; t = t->parent()) path = path.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + path;
    return path;
}

void CheckCollisionComponent::LogOnce(bool& done, const char* prefix, Engine::Collider* other) {
    if (done) return;
    // The flag is shared by all colliders, so the first contact uses it up, even one with a null
    // collider, which logs an empty path.
    done = true;
    Engine::Debug::Log(std::string("--- OnTrigger ") + prefix + PathOf(transform()) + " with: " +
                       (other ? PathOf(other->transform()) : std::string()));
}

void CheckCollisionComponent::OnTriggerEnter(Engine::Collider* other) { LogOnce(entered_, "Enter: this: ", other); }
void CheckCollisionComponent::OnTriggerStay(Engine::Collider* other) { LogOnce(stayed_, "Stay this: ", other); }
void CheckCollisionComponent::OnTriggerExit(Engine::Collider* other) { LogOnce(exited_, "Exit this: ", other); }

}  // namespace Quillory
