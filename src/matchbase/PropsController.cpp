/*
 * Gives props their shared ids and carries blows between clients. Awake publishes the instance and
 * derives the ids from list positions; props then enter and leave the target registry through it.
 * A local blow goes out through SendPropDamage, and on the receiving side OnEventFired checks the
 * arguments before ApplyRemoteDamage finds the prop and hits it. Since an id is a position in
 * allPropsInfo, that order must be the same on all clients.
 */
#include "matchbase/PropsController.h"

#include "matchbase/InGameTargets.h"
#include "matchbase/PropEntity.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/realtime/RealtimeArgs.h"
#include "platform/realtime/RealtimeView.h"

namespace Quillory::Match {

// Null without a current world as well as without a controller in it, so callers test the result.
PropsController* PropsController::Instance() {
    auto* w = Engine::World::CurrentOrNull();
    return w ? w->Statics<PropsController>().instance.Get() : nullptr;
}

void PropsController::Awake() {
    propsById_.clear();
    world()->Statics<PropsController>().instance = this;
    AssignIds();
}

void PropsController::OnDestroy() {
    auto& s = world()->Statics<PropsController>();
    // Cleared only while it still points here, so a controller that woke later stays published.
    if (s.instance == this) s.instance = nullptr;
}

void PropsController::AssignIds() {
    for (size_t i = 0; i < allPropsInfo.size(); ++i) {
        PropEntity* prop = allPropsInfo[i].Get();
        // An empty slot still uses up its index: with slot 1 of three empty, the ids are prop-0
        // and prop-2.
        if (!prop) continue;
        prop->Id = Engine::Format("prop-{0}", i);
        propsById_[prop->Id] = prop;
    }
}

// The prop is entered twice under one collider, as a damageable and as a prop, and Unregister has
// to undo both.
void PropsController::Register(Engine::Collider& collider, PropEntity& prop) {
    InGameTargets* targets = InGameTargets::Instance();
    if (!targets) return;
    targets->RegisterDamageable(collider, prop);
    targets->RegisterProp(collider, prop);
}

void PropsController::Unregister(Engine::Collider& collider) {
    InGameTargets* targets = InGameTargets::Instance();
    if (!targets) return;
    targets->UnregisterDamageable(collider);
    targets->UnregisterProp(collider);
}

CombatConstructionSystem::IDamageable* PropsController::GetDamageableByCollider(const Engine::Collider* collider) const {
    const InGameTargets* targets = InGameTargets::Instance();
    return targets ? targets->GetDamageableByCollider(collider) : nullptr;
}

CombatConstructionSystem::IDamageable* PropsController::GetDamageableByTransform(const Engine::Transform* t) const {
    const InGameTargets* targets = InGameTargets::Instance();
    return targets ? targets->GetDamageableByNode(t) : nullptr;
}

bool PropsController::IsDamageableCollider(const Engine::Collider* collider) const {
    return GetDamageableByCollider(collider) != nullptr;
}

// Null for an unknown id, and also when the stored handle no longer has a prop.
PropEntity* PropsController::FindProp(const std::string& id) const {
    auto it = propsById_.find(id);
    return it == propsById_.end() ? nullptr : it->second.Get();
}

void PropsController::SendPropDamage(const std::string& id, glm::vec3 point, glm::vec3 force) {
    // Others leaves out this client, whose own ApplyDamage already counts the blow.
    if (Realtime::RealtimeView* v = view.Get()) v->SendCall(SynchDamageRPC, Realtime::RealtimeTarget::Others, {id, point, force});
}

void PropsController::ApplyRemoteDamage(const std::string& id, glm::vec3 point, glm::vec3 force) {
    // Hit rather than ApplyDamage, so the blow does not raise Damaged and go out again.
    if (PropEntity* prop = FindProp(id)) prop->Hit(point, force);
}

bool PropsController::OnEventFired(uint8_t code, const Realtime::RealtimeArgs& args) {
    if (code != SynchDamageRPC) return false;
    using Realtime::ValueType;
    // Any client may land a blow, so only the call's shape is checked.
    if (!args.StartsWith({ValueType::String, ValueType::Vector3, ValueType::Vector3})) {
        Engine::Debug::LogWarning(
            Engine::Format("[PropsController.OnEventFired] malformed prop damage from actor {0} dropped", args.Sender()));
        // A malformed call still counts as handled; false is returned just for other codes.
        return true;
    }
    // The order matches SendPropDamage: id, point, force.
    ApplyRemoteDamage(args.String(0), args.FiniteVector3(1), args.FiniteVector3(2));
    return true;
}

void PropsController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<PropsController>("PropsController")
        .Reference("view", &PropsController::view)
        .Setter("allPropsInfo", [](PropsController& c, const Engine::Json& j) {
            c.allPropsInfo.clear();
            if (!j.is_array()) return;
            // Sized up front so that an entry that is not a string keeps its place and later ids
            // do not shift.
            c.allPropsInfo.assign(j.size(), {});
            for (size_t i = 0; i < j.size(); ++i) {
                if (!j[i].is_string()) continue;
                Engine::Resources::Current().DeferReference(
                    &c, j[i].get<std::string>(),
                    [i](Engine::Component& owner, Engine::Object* target) {
                        auto& self = static_cast<PropsController&>(owner);
                        if (i < self.allPropsInfo.size()) self.allPropsInfo[i] = dynamic_cast<PropEntity*>(target);
                    },
                    Engine::ReferenceKind<PropEntity>());
            }
        });
}

}  // namespace Quillory::Match
