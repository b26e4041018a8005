#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/pools/PoolItemUIDealer.h"
#include "matchbase/DamageParams.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Color.h"
#include "visuals/DamagePopup.h"
#include "platform/engine/RefTo.h"

namespace CombatConstructionSystem {
class IDamageDealer;
class IDamageable;
}  // namespace CombatConstructionSystem
namespace Engine {
class Component;
class ComponentRegistry;
class Transform;
}  // namespace Engine
namespace Quillory::Match {
class PlayerBaseEntity;
}

namespace Quillory {

// Numbers over characters for what concerns the local player: hits it deals or takes, and its
// heals. The hits of one dealer on one target in consecutive frames merge into one number, shown
// at the second per-frame pass after the last of them.
class DamagePopupController : public Engine::Behaviour {
public:
    struct PendingPopup {
        float amount = 0;
        bool fresh = false;
        Gui::Color colour;
        PopupDotKind dot = PopupDotKind::None;
        bool isCritical = false;
    };
    // What a shown number was, for the log of tests and the road.
    struct Shown {
        std::string text;
        Gui::Color colour;
        PopupDotKind dot = PopupDotKind::None;
        bool critical = false;
        int32_t segment = -1;
    };
    struct Statics {
        Engine::Ref<DamagePopupController> instance;
    };
    static void Register(Engine::ComponentRegistry& registry);
    static DamagePopupController* Instance();

    Core::PoolItemUIDealer damagePopupPool;
    Engine::Ref<Engine::Transform> parentForPopup;
    Gui::Color criticalColor{1, 0.85f, 0.1f, 1};
    Gui::Color notMyDamageColor, onMeColor, healColor, fireColor, poisonColor;

    // The label's text for an amount: rounded up, "!" after a critical, empty for -1.
    static std::string Text(float amount, bool critical);

    void OnDamage(CombatConstructionSystem::IDamageable* damaged, CombatConstructionSystem::IDamageDealer* dealer,
                  float amount, const CombatConstructionSystem::DamageParams* parameters);
    void AddHeal(Match::PlayerBaseEntity& player, float heal);

    size_t PendingCount() const { return pending_.size(); }
    const std::vector<Shown>& ShownLog() const { return shown_; }
    int32_t NextSegment(CombatConstructionSystem::IDamageable* target) const;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    struct Entry {
        Engine::Ref<Engine::Component> dealerRef, targetRef;
        Engine::RefTo<CombatConstructionSystem::IDamageDealer> dealer;
        Engine::RefTo<CombatConstructionSystem::IDamageable> target;
        PendingPopup record;
    };
    PendingPopup& Record(CombatConstructionSystem::IDamageDealer* dealer, Engine::Component* dealerObject,
                         CombatConstructionSystem::IDamageable* target, Engine::Component* targetObject, bool& created);
    void ShowPopup(Entry& entry);

    std::vector<Entry> pending_;
    std::vector<std::pair<Engine::Ref<Engine::Component>, int32_t>> lastSegment_;
    std::vector<Shown> shown_;
};

}  // namespace Quillory
