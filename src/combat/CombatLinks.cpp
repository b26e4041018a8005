#include "combat/CombatLinks.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/World.h"

namespace CombatConstructionSystem {

namespace {

// Shows the object for any unit; detaching sets it shown or hidden.
class PlainVisualHandle : public ICombatVisualHandle {
public:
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

CombatLinks::Statics& CombatLinks::Hooks() { return Engine::World::Current().Statics<CombatLinks>(); }

bool CombatLinks::IsEffectTypeActive(IDamageable& d, CombatEffectType type) {
    auto& f = Hooks().isEffectTypeActive;
    return f ? f(d, type) : false;
}

bool CombatLinks::HasMarkType(IDamageable& d, const std::string& markType) {
    auto& f = Hooks().hasMarkType;
    return f ? f(d, markType) : false;
}

IDamageable* CombatLinks::FindDamageable(const std::string& id) {
    auto& f = Hooks().findDamageable;
    return f ? f(id) : nullptr;
}

IDamageable* CombatLinks::DamageableByCollider(const Engine::Collider* collider) {
    auto& f = Hooks().damageableByCollider;
    return f && collider ? f(collider) : nullptr;
}

bool CombatLinks::IsProp(IDamageable* d) {
    auto& f = Hooks().isProp;
    return f && d ? f(d) : false;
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
