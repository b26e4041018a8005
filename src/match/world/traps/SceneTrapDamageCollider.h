#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/physics/ITriggerReceiver.h"

namespace Engine {
class BoxCollider;
class ComponentRegistry;
}  // namespace Engine

namespace Quillory::Match {

class BaseSceneTrap;
class PlayerBaseEntity;

// A trigger volume that reports the locally controlled entities in it to a trap whose own
// collider is not its damage volume. With checkCenterInCollider an entity counts only once its
// centre stands over the box, and one entity at a time is tracked.
class SceneTrapDamageCollider : public Engine::Behaviour, public Engine::ITriggerReceiver {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<BaseSceneTrap> trap;
    bool checkCenterInCollider = true;

    PlayerBaseEntity* TrackedEntity() const { return tracked_.Get(); }

    void Awake() override;
    void OnDestroy() override { Forget(); }
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerStay(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;

private:
    void Forget();
    PlayerBaseEntity* MyEntity(Engine::Collider* other) const;

    Engine::Ref<Engine::BoxCollider> box_;
    Engine::Ref<PlayerBaseEntity> tracked_;
    int32_t playerLayer_ = -1;
};

}  // namespace Quillory::Match
