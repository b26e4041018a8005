#pragma once
#include <functional>

#include "abilities/AbilityParameter.h"
#include "abilities/BaseAbilityComponent.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
class GameObject;
}  // namespace Engine

namespace Quillory::Abilities {

// Sets the turning speed of a rotator on the ability's template from the ability's parameter.
class RotatorAbilityComponent : public BaseAbilityComponent {
public:
    // The rotator is a scene behaviour of the visuals (a layer above): it sets the speed.
    struct Links {
        std::function<void(Engine::GameObject* rotator, float degreesPerSecond)> setRotationSpeed;
    };
    struct Statics {
        Links defaults;
    };

    Engine::Ref<Engine::GameObject> rotator;
    AbilityParameter rotationSpeedParameter;
    float Speed = 0;
    Links links;

    static void Register(Engine::ComponentRegistry& registry);
    void OnInit(const std::string& name) override;
};

}  // namespace Quillory::Abilities
