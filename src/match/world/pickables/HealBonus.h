#pragma once
#include <vector>

#include "match/world/pickables/PickableItem.h"

namespace Quillory::Match {

// A health pack: heals the local collector by a share of its maximum health, or by a fixed amount,
// and shows the healing on the collector on every client.
class HealBonus : public PickableItem {
public:
    static void Register(Engine::ComponentRegistry& registry);

    float healProportion = 0.3f;
    float healValue = 500.0f;
    std::vector<Engine::Ref<Engine::GameObject>> additionalParticles;

    void Spawn(int32_t id, glm::vec3 position, glm::vec3 throwTarget) override;
    void PlayPickUp(PlayerBaseEntity& player) override;
    void ApplyToLocalCollector(PlayerBaseEntity& player) override;
    void OnPicked(PlayerBaseEntity& player) override;

private:
    void SetParticlesActive(bool on);
};

}  // namespace Quillory::Match
