/*
 * Declares the component through which props are looked up and damaged. A prop enters under its
 * collider and is found again by collider, transform or string id. A local blow goes out through
 * SendPropDamage, and a received one is meant to come in through OnEventFired and
 * ApplyRemoteDamage. The id travels in place of a pointer, so a prop needs the same id on each
 * client.
 */
#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <tsl/ordered_map.h>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/realtime/IRemoteCallReceiver.h"

namespace Engine {
class Collider;
class ComponentRegistry;
}  // namespace Engine
namespace Realtime {
class RealtimeView;
}
namespace CombatConstructionSystem {
class IDamageable;
}

namespace Quillory::Match {

class PropEntity;

// The scene's props by id: it names them, registers them as damageables and carries their blows
// between the clients of the room.
class PropsController : public Engine::Behaviour, public Realtime::IRemoteCallReceiver {
public:
    // Equals RealtimeRpcCode::SynchDamageRPC. Both ends compare the raw byte, so the two values
    // must change together.
    static constexpr uint8_t SynchDamageRPC = 2;

    static void Register(Engine::ComponentRegistry& registry);
    static PropsController* Instance();

    Engine::Ref<Realtime::RealtimeView> view;
    std::vector<Engine::Ref<PropEntity>> allPropsInfo;

    void Register(Engine::Collider& collider, PropEntity& prop);
    // The collider alone is the key here, so it must be the one the prop was registered with.
    void Unregister(Engine::Collider& collider);
    // These answer for every registered damageable, not only props.
    CombatConstructionSystem::IDamageable* GetDamageableByCollider(const Engine::Collider* collider) const;
    CombatConstructionSystem::IDamageable* GetDamageableByTransform(const Engine::Transform* transform) const;
    bool IsDamageableCollider(const Engine::Collider* collider) const;
    PropEntity* FindProp(const std::string& id) const;

    void SendPropDamage(const std::string& id, glm::vec3 point, glm::vec3 force);
    void ApplyRemoteDamage(const std::string& id, glm::vec3 point, glm::vec3 force);
    bool OnEventFired(uint8_t code, const Realtime::RealtimeArgs& args) override;

    void Awake() override;
    void OnDestroy() override;

    struct Statics {
        Engine::Ref<PropsController> instance;
    };

private:
    void AssignIds();

    // Iterates in insertion order, unlike std::unordered_map, while still finding an id by hash.
    tsl::ordered_map<std::string, Engine::Ref<PropEntity>> propsById_;
};

}  // namespace Quillory::Match
