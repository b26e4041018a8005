/*
 * Answers the kit's questions about marks, targets, props, visuals and the local player by
 * forwarding them to hooks held in the current world's statics. A registered hook is asked first.
 * Without one, target and prop lookups fall back to the match's target registry, visuals get a
 * plain handle, and the remaining queries return false or null.
 */
#include "combat/CombatLinks.h"

#include "matchbase/InGameTargets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/World.h"

namespace CombatConstructionSystem {

namespace {

// Shows the object for any unit; detaching sets it shown or hidden.
class PlainVisualHandle : public ICombatVisualHandle {
public:
    // The object is held through a Ref and looked up again on attach and detach, so both do
    // nothing when Get yields null.
    explicit PlainVisualHandle(Engine::GameObject* go) : go_(go) {}
    void Attach(CombatUnit*) override {
        if (auto* go = go_.Get()) go->SetActive(true);
    }
    void Detach(bool show) override {
        if (auto* go = go_.Get()) go->SetActive(show);
    }

private:
    Engine::Ref<Engine::GameObject> go_;
};

}  // namespace

// Hooks live in the world's statics, so a registration made in one world is not seen from another.
CombatLinks::Statics& CombatLinks::Hooks() { return Engine::World::Current().Statics<CombatLinks>(); }

bool CombatLinks::IsEffectTypeActive(IDamageable& d, CombatEffectType type) {
    auto& f = Hooks().isEffectTypeActive;
    return f ? f(d, type) : false;
}

bool CombatLinks::HasMarkType(IDamageable& d, const std::string& markType) {
    auto& f = Hooks().hasMarkType;
    return f ? f(d, markType) : false;
}

// Without a hook the world's target registry answers (a test may stand in for it with a hook).
IDamageable* CombatLinks::FindDamageable(const std::string& id) {
    if (auto& f = Hooks().findDamageable) return f(id);
    // With no registry instance the lookup ends in null, the same answer as an unknown id.
    auto* targets = Quillory::Match::InGameTargets::Instance();
    return targets ? targets->GetDamageableById(id) : nullptr;
}

IDamageable* CombatLinks::DamageableByCollider(const Engine::Collider* collider) {
    if (!collider) return nullptr;
    if (auto& f = Hooks().damageableByCollider) return f(collider);
    auto* targets = Quillory::Match::InGameTargets::Instance();
    return targets ? targets->GetDamageableByCollider(collider) : nullptr;
}

bool CombatLinks::IsProp(IDamageable* d) {
    if (!d) return false;
    if (auto& f = Hooks().isProp) return f(d);
    auto* targets = Quillory::Match::InGameTargets::Instance();
    if (!targets) return false;
    // Props are scanned one by one and matched by pointer identity; an entry whose object is null
    // does not count, even if its damageable matches.
    for (const auto& [key, prop] : targets->Props()) {
        if (prop.object && prop.damageable == d) return true;
    }
    return false;
}

std::unique_ptr<ICombatVisualHandle> CombatLinks::MakeVisualHandle(Engine::GameObject* visual) {
    auto& f = Hooks().makeVisualHandle;
    if (f) return f(visual);
    return std::make_unique<PlainVisualHandle>(visual);
}

ICombatPlayerEntity* CombatLinks::LocalPlayerEntity() {
    auto& f = Hooks().localPlayerEntity;
    return f ? f() : nullptr;
}

}  // namespace CombatConstructionSystem
