#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "match/world/pickables/PickableItem.h"

namespace Particles {
class ParticleSystem;
}
namespace Render {
class MeshRenderer;
}

namespace Quillory::Match {

// The ability slot an ability pickup fills.
enum class AbilityRarity : int32_t { Common = 0, Rare = 1, Legendary = 2 };

// An ability pickup: only a player without an ability in its slot takes it; its arrows show the
// local player whether it is worth taking. The ability itself is granted by the mode's receiver.
class AbilityPickableItem : public PickableItem {
public:
    static void Register(Engine::ComponentRegistry& registry);

    struct Links {
        // The local player of the match scene; none before it exists.
        std::function<PlayerBaseEntity*()> localPlayer;
        // The texture name of the battle-royale abilities interface's skill in a slot; empty: none.
        std::function<std::string(AbilityRarity)> skillTexture;
    };
    struct Statics {
        Links defaults;
    };

    AbilityRarity rarity = AbilityRarity::Common;
    Engine::Ref<Particles::ParticleSystem> ps;
    Engine::Ref<Render::MeshRenderer> upArrow;
    Engine::Ref<Render::MeshRenderer> downArrow;
    Links abilityLinks;

    void Awake() override;
    void OnDestroy() override;
    void Spawn(int32_t id, glm::vec3 position, glm::vec3 throwTarget) override;
    bool CanPickUp(PlayerBaseEntity& player) override;
    void Collect(PlayerBaseEntity& player) override;

    void RefreshIndication();
    static bool HasAbilityInSlot(const PlayerBaseEntity& player, AbilityRarity rarity);

private:
    void OnAnyPicked(PickableItem* item, PlayerBaseEntity* player);
    void Unsubscribe();
    bool subscribed_ = false;
};

}  // namespace Quillory::Match
