#pragma once
#include <functional>
#include <vector>

#include "abilities/AbilityParameter.h"
#include "abilities/BaseAbilityComponent.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
class GameObject;
}  // namespace Engine

namespace Quillory::Abilities {

// An object beside the owner (an orb, blades) whose damage triggers hurt what they touch, for the
// owner's client only; shown while the ability is active.
class DamagingObjectNearPlayerAbilityComponent : public BaseAbilityComponent {
public:
    // The damage triggers belong to the player actor (a layer above): it sets each one up.
    struct Links {
        std::function<void(Engine::GameObject* dealer, float damage, PlayerAbility* ability)> setupDealer;
    };
    struct Statics {
        Links defaults;
    };

    Engine::Ref<Engine::GameObject> damagingObject;
    std::vector<Engine::Ref<Engine::GameObject>> damageDealers;
    bool damageMultiplierFromPlayerDamage = false;
    AbilityParameter damageParameter;
    float Damage = 0;
    Links links;

    static void Register(Engine::ComponentRegistry& registry);
    void OnInit(const std::string& name) override;
    void Activate() override;
    void Deactivate() override;
    void OnDestroy() override;
};

}  // namespace Quillory::Abilities
