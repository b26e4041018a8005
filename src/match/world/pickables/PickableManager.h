#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <tsl/ordered_map.h>

#include "match/room/ViewIDSetUpBehaviour.h"
#include "matchbase/PickableType.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/realtime/IRemoteCallReceiver.h"

namespace Engine {
class Collider;
class ComponentRegistry;
class Transform;
class World;
}  // namespace Engine

namespace Quillory::Match {

class PickableItem;
class PlayerBaseEntity;

// A confirmed collection that arrived before its pickable.
struct PendingCollect {
    int32_t id = 0;
    PickableType pickableType = PickableType::Gem;
    std::string playerUserID;
};

// The match scene's owner of its pickables: spawns them under the room plugin's ids, keeps them by
// id and by trigger, applies the plugin's confirmed collections (holding those that come before
// their pickable) and raises the picked events.
class PickableManager : public ViewIDSetUpBehaviour, public Realtime::IRemoteCallReceiver {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // Collections waiting for their pickable; beyond this the oldest is dropped.
    static constexpr size_t kMaxPendingCollects = 64;

    struct Statics {
        Engine::Ref<PickableManager> instance;
        Engine::Event<PickableItem*, PlayerBaseEntity*> AnyPicked;
    };
    static Statics& S();
    static PickableManager* Instance();
    static PickableManager* Of(Engine::World& world);

    Engine::Event<PickableItem*, PlayerBaseEntity*> Picked;
    Engine::Event<PickableItem*> PickableSpawned;
    Engine::Ref<Engine::Transform> parentForPickable;
    std::string crystalPickupSound;
    std::string hpPackPickupSound;

    PickableManager();

    template <class C>
    void AddPicked(C* obj, void (C::*member)(PickableItem*, PlayerBaseEntity*)) {
        Picked.Add(obj, member).Detach();
    }
    template <class C>
    void RemovePicked(C* obj, void (C::*member)(PickableItem*, PlayerBaseEntity*)) {
        Picked.Remove(obj, member);
    }

    void ThrowPickable(PickableType type, glm::vec3 position, glm::vec3 throwTarget);
    void RequestCollect(PickableItem& item, const std::string& playerId);
    void SpawnPickable(int32_t id, PickableType type, glm::vec3 position, glm::vec3 throwTarget);
    int32_t NextPickableId() { return localCounter_++; }

    const tsl::ordered_map<int32_t, Engine::Ref<PickableItem>>& Pickables() const { return byId_; }
    PickableItem* GetById(int32_t id) const;
    PickableItem* GetByCollider(const Engine::Collider* collider) const;
    // True while an item of the type lies spawned in the match.
    bool HasType(PickableType type) const;
    static std::string PoolName(PickableType type);
    const std::deque<PendingCollect>& PendingCollects() const { return pending_; }

    void Awake() override;
    void OnDestroy() override;
    bool OnEventFired(uint8_t code, const Realtime::RealtimeArgs& args) override;

private:
    void OnCollectPickable(int32_t id, const std::string& playerId);
    void AddPendingCollect(int32_t id, const std::string& playerId);
    void PlayPickupSound(PickableType type, glm::vec3 position);
    void Forget(int32_t id);

    int32_t localCounter_ = 0;
    tsl::ordered_map<int32_t, Engine::Ref<PickableItem>> byId_;
    std::vector<std::pair<Engine::Ref<Engine::Collider>, Engine::Ref<PickableItem>>> byCollider_;
    std::deque<PendingCollect> pending_;
};

}  // namespace Quillory::Match
