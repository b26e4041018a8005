/*
 * Turns bullet hits into surface effects. Awake subscribes to the world's BulletHit event and
 * builds one pooled effect source per collider tag from the entries of PropsVFXMapsDependencies
 * that name the active scene. Each hit then looks up the tag of the struck collider and plays the
 * matching source there.
 */
#include "match/world/PropsVFXController.h"

#include "core/tools/CommonUtils.h"
#include "match/player/network/BulletEvents.h"
#include "match/world/PropsVFXMapsDependencies.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RaycastHit.h"

namespace Quillory::Match {

void PropsVFXController::Awake() {
    // The subscription is detached and the callback captures this, so OnDestroy must remove it
    // under the same key or a later hit would call a destroyed component.
    BulletEvents::Of(*world()).BulletHit.Add(
        Engine::EventKey::Of(this),
        [this](Engine::Object* b, CombatConstructionSystem::IDamageable* d, const Engine::RaycastHit* h) {
            OnBulletHit(b, d, h);
        }).Detach();
    Init();
}

void PropsVFXController::OnDestroy() {
    // Find may give null, in which case there is no event left to unsubscribe from.
    if (auto* events = world()->Find<BulletEvents>()) events->BulletHit.Remove(Engine::EventKey::Of(this));
}

void PropsVFXController::Init() {
    sources_.clear();
    const std::string scene = world()->Scenes().GetActiveScene().name;
    for (const auto& map : PropsVFXMapsDependencies::Instance().mapVfxDependencies) {
        // Several entries may name the same scene: their tags merge into one table, and a tag
        // given twice keeps the last source.
        if (map.Map != scene) continue;
        for (const auto& dependence : map.dependencies) {
            auto source = std::make_unique<Core::PoolItemDealer>();
            source->recordName = dependence.vfxEffectPoolName;
            source->countToPrepare = 5;
            source->poolType = Core::PoolType::Main;
            source->poolRecordGroup = Core::PoolRecordGroup::Explosions;
            sources_[dependence.tag] = std::move(source);
        }
    }
}

void PropsVFXController::OnBulletHit(Engine::Object*, CombatConstructionSystem::IDamageable*, const Engine::RaycastHit* hit) {
    const Engine::Collider* collider = hit ? hit->collider.Get() : nullptr;
    if (!collider) return;
    auto it = sources_.find(collider->gameObject()->tag());
    if (it == sources_.end() || it->second->IsEmpty()) return;
    Engine::GameObject* go = it->second->PlayEffect(nullptr, hit->point);
    // The effect is turned along the surface normal, with its present rotation handed over as the
    // alternative.
    if (go) go->transform()->SetRotation(Core::CommonUtils::LookRotationOr(hit->normal, go->transform()->rotation()));
}

void PropsVFXController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<PropsVFXController>("PropsVFXController");
}

}  // namespace Quillory::Match
