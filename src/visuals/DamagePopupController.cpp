/*
 * Gathers damage and healing into one pending record per dealer and target, and turns each
 * finished record into a pooled popup. OnDamage, fed by the player hit event, and AddHeal write
 * the records through Record; Update drops those whose objects are gone, waits for hits to stop,
 * and hands the rest to ShowPopup. ShowPopup finds the anchor above the target's head, starts the
 * popup and chooses the horizontal band for that target's next number. Pending records and
 * remembered bands hold references to scene objects, so Update prunes both before using them.
 */
#include "visuals/DamagePopupController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "combat/CombatFields.h"
#include "combat/CombatUnit.h"
#include "core/pools/PoolManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "core/tools/CommonUtils.h"
#include "core/tools/RandomSource.h"
#include "match/hud/AboveHeadUIContainer.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/presentation/PlayerPresentation.h"
#include "matchbase/IDamageable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/ui/Label.h"
#include "visuals/AboveHeadUIController.h"
#include "visuals/ColorsStorage.h"

namespace Quillory {

namespace {

// The void pointer must have been made from exactly the interface that the flag names. An object
// with several bases can have a different address for each, so casting back to the other interface
// would be undefined.
Engine::Component* AsComponent(void* p, bool dealer) {
    if (!p) return nullptr;
    return dealer ? dynamic_cast<Engine::Component*>(static_cast<CombatConstructionSystem::IDamageDealer*>(p))
                  : dynamic_cast<Engine::Component*>(static_cast<CombatConstructionSystem::IDamageable*>(p));
}

float WholeUp(float v) {
    return std::ceil(v);
}

}  // namespace

void DamagePopupController::Register(Engine::ComponentRegistry& registry) {
    CombatConstructionSystem::Fields<DamagePopupController>(registry, "DamagePopupController")
        .Ref("parentForPopup", &DamagePopupController::parentForPopup);
}

// One instance is held per world: Awake sets it and OnDestroy clears it.
DamagePopupController* DamagePopupController::Instance() {
    return Engine::World::Current().Statics<DamagePopupController>().instance.Get();
}

// 12.3 gives "13", or "13!" for a critical. The rounding is done in double and clamped to the
// int32 range before the cast, because converting an out-of-range value to an integer is
// undefined. Infinity and NaN give 0.
std::string DamagePopupController::Text(float amount, bool critical) {
    if (amount == -1) return {};
    const double up = std::ceil(static_cast<double>(amount));
    const auto limit = static_cast<double>(std::numeric_limits<int32_t>::max());
    const int64_t n = std::isfinite(up) ? static_cast<int64_t>(std::clamp(up, -limit, limit)) : 0;
    return std::to_string(n) + (critical ? "!" : "");
}

void DamagePopupController::Awake() {
    world()->Statics<DamagePopupController>().instance = this;
    // A pool record that was already named is kept; the name and group are filled in together only
    // when there is none.
    if (damagePopupPool.recordName.empty()) {
        damagePopupPool.recordName = "DamageNumber";
        damagePopupPool.poolRecordGroup = Core::PoolRecordGroup::UI;
    }
    if (!parentForPopup) parentForPopup = transform();
    notMyDamageColor = ColorsStorage::GetColor("DamagePopup/NotMydamage");
    onMeColor = ColorsStorage::GetColor("DamagePopup/OnMeDamage");
    healColor = ColorsStorage::GetColor("DamagePopup/Heal");
    fireColor = ColorsStorage::GetColor("DamagePopup/Fire");
    poisonColor = ColorsStorage::GetColor("DamagePopup/Poison");
    // The handler captures this, so OnDestroy has to remove it under the same key before the
    // object goes.
    Match::PlayerBaseEntity::S().AnyPlayerHit.Add(
        Engine::EventKey::Of(this),
        [this](Match::PlayerBaseEntity* victim, CombatConstructionSystem::IDamageDealer* dealer, float amount,
               const CombatConstructionSystem::DamageParams& p) { OnDamage(victim, dealer, amount, &p); }).Detach();
}

void DamagePopupController::OnDestroy() {
    auto& s = world()->Statics<DamagePopupController>();
    // Clears the slot only while it still points here, so a controller that has since taken over
    // stays registered.
    if (s.instance.Get() == this) s.instance = nullptr;
    Match::PlayerBaseEntity::S().AnyPlayerHit.Remove(Engine::EventKey::Of(this));
}

// Finds the live record of this pair or appends an empty one, and reports which through created.
// The reference points into the vector, so it holds only until the next append or erase.
DamagePopupController::PendingPopup& DamagePopupController::Record(CombatConstructionSystem::IDamageDealer* dealer,
                                                                   Engine::Component* dealerObject,
                                                                   CombatConstructionSystem::IDamageable* target,
                                                                   Engine::Component* targetObject, bool& created) {
    for (Entry& e : pending_) {
        if (e.dealerRef && e.targetRef && e.dealer.Get() == dealer && e.target.Get() == target) {
            created = false;
            return e.record;
        }
    }
    created = true;
    pending_.push_back({dealerObject, targetObject, dealer, target, {}});
    return pending_.back().record;
}

void DamagePopupController::OnDamage(CombatConstructionSystem::IDamageable* damaged,
                                     CombatConstructionSystem::IDamageDealer* dealer, float amount,
                                     const CombatConstructionSystem::DamageParams* parameters) {
    // Each hit is rounded up before it is summed: two hits of 1.2 show 2 + 2 = 4, not 3.
    const float whole = WholeUp(amount);
    if (!dealer || !damaged) return;
    auto* victim = dynamic_cast<Match::PlayerBaseEntity*>(damaged);
    const bool onMe = victim && victim->IsLocalPlayer();
    // A unit the local player owns on the network counts as the local player's.
    auto* unit = dynamic_cast<CombatConstructionSystem::CombatUnit*>(damaged);
    auto* owner = unit ? dynamic_cast<Match::PlayerBaseEntity*>(unit->NetworkOwner()) : nullptr;
    const bool owned = owner && owner->IsLocalPlayer();
    // Hits that do not concern the local player end here. The dealer counts only when it is itself
    // the local player's entity.
    if (!onMe && !owned) {
        auto* by = dynamic_cast<Match::PlayerBaseEntity*>(dealer);
        if (!by || !by->IsLocalPlayer()) return;
    }
    // Only scene objects are kept across frames: a target or dealer that goes takes its numbers.
    Engine::Component* dealerObject = AsComponent(dealer, true);
    Engine::Component* targetObject = AsComponent(damaged, false);
    if (!dealerObject || !targetObject) return;
    PopupDotKind dot = PopupDotKind::None;
    Gui::Color colour = onMe || owned ? onMeColor : notMyDamageColor;
    if (parameters && parameters->dotType == CombatConstructionSystem::DotType::Poison) {
        dot = PopupDotKind::DotPoison;
        colour = poisonColor;
    } else if (parameters && parameters->dotType == CombatConstructionSystem::DotType::Burn) {
        dot = PopupDotKind::DotBurn;
        colour = fireColor;
    }
    bool created = false;
    PendingPopup& r = Record(dealer, dealerObject, damaged, targetObject, created);
    // A record that has been shown stays with amount 0, so adding to it starts a new number.
    r.amount = created ? whole : r.amount + whole;
    // Every hit sets this again, so a target struck in every frame goes on collecting and shows
    // its total only after a frame without a hit.
    r.fresh = true;
    r.colour = colour;
    r.dot = dot;
    // In a merged number the last hit decides the colour, the icon and whether it counts as
    // critical; the amounts alone add up.
    r.isCritical = parameters && parameters->isCritical;
}

// Counts only health that can be regained: a heal of 20 with 5 missing adds 5, and at full health
// it adds 0, which Update does not show. The player stands as both dealer and target. With fresh
// left false the number appears at the next Update, without the extra frame that hits wait.
void DamagePopupController::AddHeal(Match::PlayerBaseEntity& player, float heal) {
    const float missing = std::max(0.0f, player.MaxHealth() - player.CurrentHealth());
    const float whole = WholeUp(std::clamp(heal, 0.0f, missing));
    bool created = false;
    PendingPopup& r = Record(&player, &player, &player, &player, created);
    r.amount = created ? whole : r.amount + whole;
    r.fresh = false;
    r.colour = healColor;
    r.dot = PopupDotKind::None;
    r.isCritical = false;
}

// Gives the band the target's next number will use, or -1 if it has had none.
int32_t DamagePopupController::NextSegment(CombatConstructionSystem::IDamageable* target) const {
    Engine::Component* c = AsComponent(target, false);
    for (const auto& [ref, s] : lastSegment_)
        if (ref.Get() == c) return s;
    return -1;
}

void DamagePopupController::Update() {
    // This has to come before the loop, which shows records without checking again that their
    // objects still exist.
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(),
                                  [](const Entry& e) { return !e.dealerRef || !e.targetRef; }),
                   pending_.end());
    lastSegment_.erase(std::remove_if(lastSegment_.begin(), lastSegment_.end(), [](const auto& p) { return !p.first; }),
                       lastSegment_.end());
    for (size_t i = 0; i < pending_.size(); ++i) {
        Entry& e = pending_[i];
        if (e.record.fresh) {
            e.record.fresh = false;
        } else if (e.record.amount > 0) {
            ShowPopup(e);
            // Zeroed even when ShowPopup returned early, so a number withheld from a hidden player
            // does not turn up later. The entry is kept for the pair's next hit.
            pending_[i].record.amount = 0;
        }
    }
}

void DamagePopupController::ShowPopup(Entry& entry) {
    PendingPopup record = entry.record;
    Engine::Component* targetObject = entry.targetRef.Get();
    Match::AboveHeadUIContainer* container = nullptr;
    if (auto* player = dynamic_cast<Match::PlayerBaseEntity*>(entry.target.Get())) {
        auto* presentation = player->GetComponent<Match::PlayerPresentation>();
        container = presentation ? presentation->Container() : nullptr;
        // Hidden in grass (its panel faded out): the number is dropped.
        if (container && !container->IsShown()) return;
    } else if (auto* registry = AboveHeadUIController::Instance(); registry && targetObject) {
        // A mob shows its numbers at its head bar's point when it has one.
        container = registry->ContainerOf(targetObject->transform());
    }
    const bool critical = record.isCritical;
    // A critical's colour replaces the poison or burn colour, but the dot icon still shows.
    if (critical) record.colour = criticalColor;
    Shown shown{Text(record.amount, critical), record.colour, record.dot, critical, -1};
    // Stays -1 for a target's first number, which then falls anywhere in the full spread; later
    // ones use the band stored by the number before.
    int32_t previous = -1;
    for (const auto& [ref, s] : lastSegment_)
        if (ref.Get() == targetObject) previous = s;
    // Without a pool manager there is no popup, yet the number is still logged and the next band
    // chosen, with a count of 3.
    DamagePopup* popup = Core::PoolManager::Instance() ? damagePopupPool.Get<DamagePopup>(parentForPopup.Get()) : nullptr;
    Engine::Transform* anchor = container ? container->damagePopupPoint.Get() : nullptr;
    int32_t count = 3;
    if (popup) {
        // Must precede Show, which starts no routine on an inactive object.
        popup->gameObject()->SetActive(true);
        popup->transform()->SetLocalScale(glm::vec3(1));
        if (Gui::Label* l = popup->label.Get()) {
            l->SetText(shown.text);
            l->SetColor(critical ? criticalColor : Gui::Color::White());
        }
        count = popup->SegmentCount();
        if (anchor) {
            popup->Show(anchor, previous, critical, record.dot, record.colour);
            // The return is set one unit past the popup's lifetime, 5 + 4 + 1 = 10 with the
            // default delays, so the fall can finish first.
            if (auto* m = Core::PoolManager::Instance()) m->ReturnDelayed(damagePopupPool, popup->gameObject(), popup->Lifetime() + 1);
        } else {
            // Nowhere to stand: the popup goes back at once rather than showing a former anchor.
            damagePopupPool.Return(popup->gameObject());
        }
    }
    shown.segment = previous;
    shown_.push_back(shown);
    const int32_t next = previous >= 0 ? Core::CommonUtils::GetRandomNumberNear(previous, count)
                                       : Core::RandomSource::Shared().Range(0, std::max(1, count - 1));
    for (auto& [ref, s] : lastSegment_) {
        if (ref.Get() == targetObject) {
            s = next;
            return;
        }
    }
    lastSegment_.emplace_back(targetObject, next);
}

}  // namespace Quillory
