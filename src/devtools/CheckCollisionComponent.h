#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/physics/ITriggerReceiver.h"

namespace Engine {
class ComponentRegistry;
class Transform;
}  // namespace Engine

namespace Quillory {

// A trigger logger of the test scenes: the first enter, stay and exit each log once, with both
// objects' hierarchy paths.
class CheckCollisionComponent : public Engine::Behaviour, public Engine::ITriggerReceiver {
public:
    static void Register(Engine::ComponentRegistry& registry);
    // The names from the root to the object, joined by "/".
    static std::string PathOf(const Engine::Transform* t);

    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerStay(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;

private:
    void LogOnce(bool& done, const char* prefix, Engine::Collider* other);
    bool entered_ = false, stayed_ = false, exited_ = false;
};

}  // namespace Quillory
