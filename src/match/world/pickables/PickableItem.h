#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "core/pools/PoolItemDealer.h"
#include "matchbase/PickableType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/physics/ITriggerReceiver.h"
#include "platform/render/Color.h"

namespace Engine {
class Collider;
class ComponentRegistry;
class GameObject;
class Transform;
struct RaycastHit;
}  // namespace Engine

namespace Quillory::Match {

class BaseObjectMover;
class PlayerBaseEntity;

// An object on the battlefield that a player collects by touching it. Spawned from its pool by the
// pickable manager under the plugin's id, it may fly in on its throw mover; a local touch asks the
// manager for the collection and plays the pick-up at once, the plugin's confirmation applies it.
class PickableItem : public Engine::Behaviour, public Engine::ITriggerReceiver {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // What the item asks of the character visuals (not built into this layer).
    struct Links {
        std::function<void(PlayerBaseEntity&, Render::Color, float time, float stayTime)> blinkMarker;
    };
    struct Statics {
        Links defaults;
        // The index of the last shown visual variant per type, shared by every item of a type.
        std::vector<std::pair<PickableType, int32_t>> variantIndex;
    };
    static Statics& S();

    PickableType pickableType = PickableType::Gem;
    std::vector<Engine::Ref<Engine::GameObject>> visualVariants;
    Engine::Ref<BaseObjectMover> trowMover;
    Engine::Ref<BaseObjectMover> pickupMover;
    Engine::Ref<Engine::Collider> pickupTrigger;
    Core::PoolItemDealer particleOnPickUp;
    Core::PoolItemDealer particleAfterPickUp;
    Core::PoolItemDealer playerParticleAfterPickUp;
    bool blinkPlayerMarker = false;
    Render::Color blinkPlayerMarkerColor{0.0f, 1.0f, 0.0f, 1.0f};
    float blinkPlayerMarkerTime = 0.2f;
    float blinkPlayerMarkerStayTime = 0.1f;
    bool throwSelf = false;
    std::vector<Engine::Ref<Engine::GameObject>> trails;
    Links links;

    PickableItem();
    ~PickableItem() override;

    int32_t Id() const { return id_; }
    Engine::Transform* CachedTransform() const { return cachedTransform_.Get(); }
    bool IsSpawned() const { return isSpawned_; }
    glm::vec3 ThrowTarget() const { return throwTarget_; }
    PlayerBaseEntity* Collector() const { return collector_.Get(); }
    // The index of this item's visual variant now shown, -1 before its first spawn.
    int32_t ShownVariant() const { return shownVariant_; }

    virtual void Spawn(int32_t id, glm::vec3 position, glm::vec3 throwTarget);
    virtual bool CanPickUp(PlayerBaseEntity& player);
    virtual void Collect(PlayerBaseEntity& player);
    virtual void PlayPickUp(PlayerBaseEntity& player);
    virtual void ApplyToLocalCollector(PlayerBaseEntity& player);
    virtual void OnPicked(PlayerBaseEntity& player);

    void OnTouched(Engine::Collider* collider);
    void ReturnToPool();
    // Takes a particle from the source, plays it at the point and gives it back a second after its
    // duration; nothing for an empty source.
    void PlayParticle(Core::PoolItemDealer& source, Engine::Transform* parent, glm::vec3 point);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(Engine::Collider* other) override;

private:
    void OnThrowHit(const Engine::RaycastHit& hit);
    void OnThrowFinished();
    void OnPickupArrived();
    void ShowAfterPickUpEffects(PlayerBaseEntity* player);
    void SpawnSelf();
    int32_t& SharedVariantIndex();
    void SetTriggerEnabled(bool on);

    int32_t id_ = -1;
    bool isSpawned_ = false;
    glm::vec3 throwTarget_{0};
    int32_t shownVariant_ = -1;
    Engine::Ref<PlayerBaseEntity> collector_;
    Engine::Ref<Engine::Transform> cachedTransform_;
    Engine::Ref<BaseObjectMover> subscribedThrow_;
    Engine::Ref<BaseObjectMover> subscribedPickup_;
};

}  // namespace Quillory::Match
