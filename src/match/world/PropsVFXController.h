#pragma once
#include <memory>
#include <string>
#include <tsl/ordered_map.h>

#include "core/pools/PoolItemDealer.h"
#include "platform/engine/Behaviour.h"

namespace Engine {
class ComponentRegistry;
class Object;
struct RaycastHit;
}  // namespace Engine
namespace CombatConstructionSystem {
class IDamageable;
}

namespace Quillory::Match {

// Shows, for every bullet hit on a collider, the effect the current map gives the collider's tag.
class PropsVFXController : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    void Awake() override;
    void OnDestroy() override;

    void Init();
    void OnBulletHit(Engine::Object* bullet, CombatConstructionSystem::IDamageable* target, const Engine::RaycastHit* hit);
    bool HasSourceFor(const std::string& tag) const { return sources_.count(tag) != 0; }

private:
    // Sources register themselves with the pools, so they are held, never copied.
    tsl::ordered_map<std::string, std::unique_ptr<Core::PoolItemDealer>> sources_;
};

}  // namespace Quillory::Match
