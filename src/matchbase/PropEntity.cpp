/*
 * Runs a breakable prop from registration to destruction. On start, a routine waits for the target
 * registry and the props controller, fills in missing references and registers the collider. A
 * local blow enters through ApplyDamage, which raises Damaged for the other clients and then calls
 * Hit; a remote blow calls Hit directly. Hit counts down and either plays the material animation
 * or breaks the prop, which unregisters it, hides it and announces its id. SetHitData must run
 * before ApplyDamage, because the point and force are read from stored fields.
 */
#include "matchbase/PropEntity.h"

#include "core/settings/Defs.h"
#include "matchbase/IDamageDealer.h"
#include "matchbase/IRegisteredUnits.h"
#include "matchbase/InGameTargets.h"
#include "matchbase/PropsController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace Quillory::Match {

namespace {
constexpr const char* kHitPoint = "_HitPoint";
constexpr const char* kStartForce = "_StartForce";
}  // namespace

PropEntity::Statics& PropEntity::S() { return Engine::World::Current().Statics<PropEntity>(); }

void PropEntity::Start() { StartCoroutine(RegisterTargetRoutine()); }

// Yields a frame at a time until both instances exist, so it does not matter which of the three
// objects starts first.
Engine::Routine PropEntity::RegisterTargetRoutine() {
    while (!InGameTargets::Instance() || !PropsController::Instance()) co_await Engine::NextFrame{};
    // Comes before the registration because it may supply the collider used there.
    Validate();
    // The getters read the counters at each call, so health is measured in blows: after 2 blows of
    // 5 they report 3 of 5. They capture this, so a copy of the parameters must not outlive the
    // prop.
    parameters_.maxHealth = [this] { return static_cast<float>(blowsToDestruction); };
    parameters_.currentHealth = [this] { return static_cast<float>(_currentBlowsToDestruction); };
    parameters_.isProtected = [] { return false; };
    if (Engine::Collider* c = myCollider.Get()) PropsController::Instance()->Register(*c, *this);
    registered_ = true;
    // Keyed by this prop so that OnDestroy can remove it with the same key. The controller is
    // looked up at each blow, and without one nothing is sent.
    Damaged.Add(Engine::EventKey::Of(this), [](const std::string& id, glm::vec3 point, glm::vec3 force) {
        if (PropsController* props = PropsController::Instance()) props->SendPropDamage(id, point, force);
    }).Detach();
}

void PropEntity::Validate() {
    constexpr bool verbose = Core::Defs::IsVerboseLogging;
    if (!myCollider) {
        myCollider = GetComponent<Engine::Collider>();
        if (verbose) Engine::Debug::Log("PropEntity " + gameObject()->name() + ": myCollider is null!!!! FIX ME!");
    }
    if (!effectDestroySpawnPoint) {
        const auto& children = transform()->children();
        // The first child stands in for a missing spawn point, or the prop itself when it has no
        // children.
        effectDestroySpawnPoint = children.empty() ? transform() : children.front();
        if (verbose) {
            Engine::Debug::Log("PropEntity " + gameObject()->name() + ": effectDestroySpawnPoint is null!!!! FIX ME!");
        }
    }
    _meshRenderers.clear();
    for (Render::MeshRenderer* r : GetComponentsInChildren<Render::MeshRenderer>(true)) _meshRenderers.emplace_back(r);
}

// Only players break props: traps, mobs and the zone do not count as blows.
bool PropEntity::IsCanBeDamaged(CombatConstructionSystem::IDamageDealer* dealer) const {
    // A null dealer is refused too, since dynamic_cast of null gives null.
    return _currentBlowsToDestruction > 0 && dynamic_cast<IRegisteredPlayer*>(dealer) != nullptr;
}

void PropEntity::ApplyDamage(float, CombatConstructionSystem::IDamageDealer* dealer,
                             const CombatConstructionSystem::DamageParams*) {
    // A refused blow stops before Damaged is raised, so the other clients never hear of it.
    if (isMapBorder || !IsCanBeDamaged(dealer)) return;
    Damaged.Raise(Id, hitPoint_, force_);
    Hit(hitPoint_, force_);
}

// Blows are counted on every client and not otherwise synchronised: two clients landing the last
// blow together each break the prop, and the other's blow breaks it once more (as in the original).
void PropEntity::Hit(glm::vec3 point, glm::vec3 force) {
    if (isMapBorder) return;
    // With 2 blows left this leaves 1 and plays the animation; with 1 left it leaves 0 and goes on
    // to DestroyProp. The count never drops below 0.
    if (_currentBlowsToDestruction > 0) {
        --_currentBlowsToDestruction;
        if (_currentBlowsToDestruction > 0) {
            PlayHit(point, force);
            return;
        }
    }
    DestroyProp();
}

void PropEntity::Kill() {
    // Zeroed first, so listeners to PropDestroyed already see IsKilled return true.
    _currentBlowsToDestruction = 0;
    DestroyProp();
}

void PropEntity::PlayHit(glm::vec3 point, glm::vec3 force) {
    // A blow landing during the animation still counts, but does not restart it.
    if (_meshRenderers.empty() || hitAnimation_.IsRunning()) return;
    Render::MeshRenderer* first = _meshRenderers.front().Get();
    if (!first) return;
    hitMaterial_ = first->material();
    if (!hitMaterial_) return;
    // An exactly zero point is taken as no position and leaves the material's value as it was.
    if (point != glm::vec3(0.0f)) hitMaterial_->SetVector(kHitPoint, glm::vec4(point, 0.0f));
    hitAnimation_ = StartCoroutine(HitAnimationRoutine(force));
}

// Moves the force property to the blow's force and back to zero, each over animTime: 0.1 seconds
// in all at the default 0.05. Without the property it waits animTime once.
Engine::Routine PropEntity::HitAnimationRoutine(glm::vec3 force) {
    if (hitMaterial_ && hitMaterial_->HasProperty(kStartForce)) {
        const auto tweenTo = [this](glm::vec4 to) {
            // The tween shares ownership of the material and starts from its present value, so the
            // way back begins where the first tween left it.
            std::shared_ptr<Render::Material> m = hitMaterial_;
            const glm::vec4 from = m->GetVector(kStartForce);
            forceTween_ = Tweening::ValueTween::To(0.0f, 1.0f, animTime, Tweening::Ease::Linear, [m, from, to](float t) {
                m->SetVector(kStartForce, from + (to - from) * t);
            });
        };
        tweenTo(glm::vec4(force, 1.0f));
        co_await Engine::WaitForSeconds{animTime};
        tweenTo(glm::vec4(0.0f));
        co_await Engine::WaitForSeconds{animTime};
    } else {
        co_await Engine::WaitForSeconds{animTime};
    }
    hitAnimation_ = {};
}

void PropEntity::StopHitAnimation() {
    if (hitAnimation_.IsRunning()) StopCoroutine(hitAnimation_);
    hitAnimation_ = {};
    // The tween has its own handle, so stopping the routine alone would not cancel it.
    forceTween_.Kill();
}

void PropEntity::DestroyProp() {
    if (Engine::Collider* c = myCollider.Get()) {
        if (PropsController* props = PropsController::Instance()) props->Unregister(*c);
    }
    for (const auto& r : _meshRenderers) {
        if (r) r->SetEnabled(false);
    }
    if (myCollider) myCollider->SetEnabled(false);
    effectDestroy.PlayEffect(nullptr, effectDestroySpawnPoint ? effectDestroySpawnPoint->position() : transform()->position());
    for (const auto& t : listTransforms) {
        if (t) t->gameObject()->SetActive(false);
    }
    // Raised last, so listeners find the renderers, collider and listed objects already switched
    // off.
    world()->Statics<PropEntity>().PropDestroyed.Raise(Id);
}

void PropEntity::CollectTransforms() {
    listTransforms.clear();
    for (Engine::Transform* t : GetComponentsInChildren<Engine::Transform>(true)) {
        // The prop's own transform is left out because DestroyProp deactivates the object of every
        // entry.
        if (t != transform()) listTransforms.emplace_back(t);
    }
}

void PropEntity::OnDisable() { StopHitAnimation(); }

void PropEntity::OnDestroy() {
    StopHitAnimation();
    Damaged.Remove(Engine::EventKey::Of(this));
}

void PropEntity::Register(Engine::ComponentRegistry& registry) {
    // The total and the remaining blows load separately, and Start does not copy one to the other,
    // so data that changes the total must set both.
    registry.Register<PropEntity>("PropEntity")
        .Field("isMapBorder", &PropEntity::isMapBorder)
        .Reference("myCollider", &PropEntity::myCollider)
        .Reference("effectDestroySpawnPoint", &PropEntity::effectDestroySpawnPoint)
        .Setter("effectDestroy", [](PropEntity& p, const Engine::Json& j) { Core::from_json(j, p.effectDestroy); })
        .Field("blowsToDestruction", &PropEntity::blowsToDestruction)
        .Field("_currentBlowsToDestruction", &PropEntity::_currentBlowsToDestruction)
        .Field("animTime", &PropEntity::animTime)
        .Setter("listTransforms", [](PropEntity& p, const Engine::Json& j) {
            p.listTransforms.clear();
            if (!j.is_array()) return;
            // Sized before the references resolve, so each callback fills its own slot and a
            // non-string entry just leaves its slot empty.
            p.listTransforms.assign(j.size(), {});
            for (size_t i = 0; i < j.size(); ++i) {
                if (!j[i].is_string()) continue;
                Engine::Resources::Current().DeferReference(
                    &p, j[i].get<std::string>(),
                    [i](Engine::Component& owner, Engine::Object* target) {
                        auto& self = static_cast<PropEntity&>(owner);
                        // The list may have been rebuilt shorter before this runs, hence the index
                        // check.
                        if (i < self.listTransforms.size()) self.listTransforms[i] = dynamic_cast<Engine::Transform*>(target);
                    },
                    Engine::ReferenceKind<Engine::Transform>());
            }
        });
}

}  // namespace Quillory::Match
