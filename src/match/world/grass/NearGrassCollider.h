#pragma once
#include <vector>

#include "match/world/grass/GrassCollider.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/physics/ITriggerReceiver.h"

namespace Engine {
class Collider;
class ComponentRegistry;
}  // namespace Engine

namespace Quillory::Match {

class GrassGroup;
class PlayerBaseEntity;

// A trigger beside a group's patches: while someone stands in it the patches within 3 units open
// for the local team and revealed players, and take the bots in it into their visibility sets.
class NearGrassCollider : public Engine::Behaviour, public Engine::ITriggerReceiver {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::Collider> trigger;
    Engine::Ref<GrassGroup> grassGroup;
    std::vector<Engine::Ref<GrassCollider>> listNearbyGrass;

    std::vector<PlayerBaseEntity*> Occupants() const;
    void UpdateNear();
    void RemoveOccupant(PlayerBaseEntity* p);

    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;

private:
    PlayerBaseEntity* EntityOf(Engine::Collider* other) const;
    void OpenAll();
    // The grass visuals as the patches reach them: the first live patch's links, else the world's.
    const GrassCollider::Links& VisualLinks() const;

    std::vector<Engine::Ref<PlayerBaseEntity>> occupants_;
    Engine::Ref<PlayerBaseEntity> local_;
};

}  // namespace Quillory::Match
