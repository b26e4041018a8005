/*
 * Gathers a match's activity in two ways and formats the totals as one text line. Begin collects
 * the traps and subscribes handlers that count deaths, ability activations, buffs and executions
 * as they are announced. What has no event here, such as trap states, shield strength and dot
 * timers, is sampled by Step, which compares each value with the one kept from the previous call.
 * CountAbility links the two: an activation event registers shields that Step then watches. The
 * handlers capture this object, so End has to run while both it and the world exist.
 */
#include "MatchActivityReport.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <typeinfo>

#include "abilities/BaseAbilityComponent.h"
#include "abilities/BaseAbilityDeactEffect.h"
#include "abilities/BuffsManager.h"
#include "abilities/DotsController.h"
#include "abilities/PlayerAbilitiesController.h"
#include "abilities/PlayerAbility.h"
#include "abilities/ShieldParams.h"
#include "combat/CombatExecution.h"
#include "combat/CombatExecutionWatch.h"
#include "match/world/traps/BaseActiveSceneTrap.h"
#include "match/world/traps/BaseAutoSceneTrap.h"
#include "match/world/traps/DoorActiveSceneTrap.h"
#include "mobs/MobBaseController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace {

// The class name without its namespaces and without the family suffix, e.g. "Shield" for the
// shield ability component, "Saw" for the saw trap.
std::string KindOf(const Engine::Component& c) {
    // The demangler allocates its result with malloc, hence the free deleter. If demangling fails,
    // the raw type name goes through the same trimming.
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> raw(abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && raw ? raw.get() : typeid(c).name();
    if (auto at = name.rfind("::"); at != std::string::npos) name = name.substr(at + 2);
    // The double shot's variant keeps its own ending: "DoubleShotOverrideBullets".
    for (const char* family : {"AbilityComponent", "AbillityComponent"}) {
        // This case needs text on both sides of the family word, so a name that merely ends with
        // it falls through to the suffix list below.
        if (auto at = name.find(family); at != std::string::npos && at > 0 && at + std::string(family).size() < name.size()) {
            name.erase(at, std::string(family).size());
            return name;
        }
    }
    // Order matters, as the first match ends the search: DoorActiveSceneTrap becomes "Door", while
    // trying "SceneTrap" first would leave "DoorActive". A name equal to a suffix is kept whole,
    // so the result is not emptied.
    for (const char* suffix : {"AbilityComponent", "AbillityComponent", "AbilityDeactEffect", "ActiveSceneTrap",
                               "ActivationSceneTrap", "SceneTrap"}) {
        const std::string s(suffix);
        if (name.size() > s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0) {
            name.resize(name.size() - s.size());
            break;
        }
    }
    return name;
}

// The map is sorted by key, so equal counts give equal text: Door 2 and Saw 5 become "Door 2 Saw
// 5".
std::string Counts(const std::map<std::string, int32_t>& m) {
    if (m.empty()) return "none";
    std::ostringstream out;
    bool first = true;
    for (const auto& [k, v] : m) {
        out << (first ? "" : " ") << k << " " << v;
        first = false;
    }
    return out.str();
}

}  // namespace

// Handlers left subscribed would call into a destroyed object.
MatchActivityReport::~MatchActivityReport() { End(); }

void MatchActivityReport::Begin(Engine::World& world) {
    // Dropping an earlier subscription first keeps a repeated Begin from leaving handlers behind
    // in another world.
    End();
    world_ = &world;
    for (Engine::GameObject* root : world.RootObjects()) {
        for (auto* t : root->GetComponentsInChildren<Quillory::Match::BaseActiveSceneTrap>(true))
            traps_.push_back({t, nullptr, KindOf(*t), dynamic_cast<Quillory::Match::DoorActiveSceneTrap*>(t) != nullptr, false});
        // The "Auto" prefix keeps these kinds apart from the armed traps in the shared trapsFired_
        // map.
        for (auto* t : root->GetComponentsInChildren<Quillory::Match::BaseAutoSceneTrap>(true))
            traps_.push_back({nullptr, t, "Auto" + KindOf(*t), false, false});
    }
    // One key serves all the subscriptions, and End builds the same key from this object to remove
    // them. That is why the returned handles are detached here and not stored.
    const auto key = Engine::EventKey::Of(this);
    Quillory::Mobs::MobBaseController::S(world).MobDied.Add(
        key, [this](glm::vec3, CombatConstructionSystem::IDamageDealer*, bool, CombatConstructionSystem::IDamageable*) {
            ++mobsKilled_;
        }).Detach();
    world.Statics<Quillory::Abilities::PlayerAbilitiesController>().AnyAbilityActivated.Add(
        key, [this](CombatConstructionSystem::IDamageDealer* owner, const std::string& name) {
            CountAbility(dynamic_cast<Engine::Component*>(owner), name);
        }).Detach();
    world.Statics<Quillory::Abilities::BuffsManager>().BuffChanged.Add(
        key, [this](const std::string&, Quillory::Abilities::BuffType, bool added) {
            // The event also reports removals, which must not count as applied buffs.
            if (added) ++buffsApplied_;
        }).Detach();
    world.Get<CombatConstructionSystem::CombatExecutionWatch>().BodyRan.Add(
        key, [this](const CombatConstructionSystem::CombatExecution& e) {
            ++kitTotal_;
            // The set stores each class once, so ten executions of one class raise the total by
            // ten and the kinds by one.
            kitKinds_.insert(std::type_index(typeid(e)));
        }).Detach();
    world.Get<CombatConstructionSystem::CombatExecutionWatch>().Received.Add(
        key, [this](const CombatConstructionSystem::CombatExecution&) { ++kitReceived_; }).Detach();
    subscribed_ = true;
}

// Resolves an activation to its ability through the owner's controller, looked for on the owner
// first and then among its children. The kinds counted are those of the ability's components and
// deactivation effects, so one use can raise several kinds.
void MatchActivityReport::CountAbility(Engine::Component* owner, const std::string& name) {
    auto* controller = owner ? owner->GetComponent<Quillory::Abilities::PlayerAbilitiesController>() : nullptr;
    if (!controller && owner) controller = owner->GetComponentInChildren<Quillory::Abilities::PlayerAbilitiesController>();
    Quillory::Abilities::PlayerAbility* ability = controller ? controller->Find(name) : nullptr;
    // Counted before the ability is checked: an activation with no owner or no matching ability
    // still adds to the total, just without kinds.
    ++abilitiesUsed_;
    if (!ability) return;
    for (const auto& ref : ability->abilityComponents) {
        Quillory::Abilities::BaseAbilityComponent* c = ref.Get();
        if (!c) continue;
        ++componentKinds_[KindOf(*c)];
        if (dynamic_cast<Quillory::Abilities::IShieldAbilityComponent*>(c)) {
            bool known = false;
            // A shield ability used again must not add its component twice, or Step would count
            // every lost point once per entry.
            for (const Shield& s : shields_) known = known || s.component.Get() == c;
            if (!known) shields_.push_back({c, 0.0f});
        }
    }
    // What the ability does as it ends counts with its kinds.
    for (const auto& ref : ability->abilityDeactivationEffects)
        if (Quillory::Abilities::BaseAbilityDeactEffect* e = ref.Get()) ++componentKinds_[KindOf(*e)];
}

// Reads states and keeps them for the next call, so it must run every frame: a trap that arms and
// disarms between two calls goes unnoticed.
void MatchActivityReport::Step() {
    if (!world_) return;
    for (Watched& w : traps_) {
        bool now = false;
        if (auto* active = w.active.Get()) {
            now = active->IsArmed;
        } else if (auto* automatic = w.automatic.Get()) {
            now = automatic->IsDamaging;
        } else {
            continue;
        }
        // Only the change to armed or damaging counts, so a trap that stays armed for thirty
        // frames fires once. A door counts here as it arms and again in doorsOpened_ as it
        // disarms.
        if (now && !w.was) ++trapsFired_[w.kind];
        if (!now && w.was && w.door) ++doorsOpened_;
        w.was = now;
    }
    // Shields: what their strength lost since the last frame (a new activation refills it).
    for (Shield& s : shields_) {
        auto* component = dynamic_cast<Quillory::Abilities::BaseAbilityComponent*>(s.component.Get());
        auto* shield = dynamic_cast<Quillory::Abilities::IShieldAbilityComponent*>(component);
        if (!shield) continue;
        const auto params = shield->GetShieldParams();
        if (!params.CurrentValue) continue;
        const float now = params.CurrentValue();
        // Its ability's end empties a shield: that is no hit taken.
        const bool up = component->Ability() && component->Ability()->IsActive();
        // Only drops add up: strength going 100, 70, 45 absorbs 30 + 25 = 55, and a refill to 100
        // adds nothing. The value is stored even while the ability is inactive, so the next
        // comparison starts from the current strength.
        if (up && now < s.last) shieldAbsorbed_ += s.last - now;
        s.last = now;
    }
    // Dots: every tick spends one interval of its time budget.
    auto& running = Quillory::Abilities::DotsController::Of(*world_).State().dealersByReceiver;
    for (const auto& [receiver, entry] : running) {
        for (size_t k = 0; k < entry.dealers.size(); ++k) {
            // Several dots on one receiver need separate timers: receiver "p" with two dealers
            // uses "p#0" and "p#1".
            const std::string id = receiver + "#" + std::to_string(k);
            const float timer = entry.dealers[k].dot.timer;
            auto it = dots_.find(id);
            // The first sight of a timer just stores it. A later fall from 3.0 to 2.5 is one tick,
            // a rise is none, and the small margin ignores float noise.
            if (it != dots_.end() && timer < it->second - 1e-4f) ++dotTicks_;
            dots_[id] = timer;
        }
    }
}

// Does nothing before Begin or on a second call, so Begin and the destructor can both call it
// freely.
void MatchActivityReport::End() {
    if (!subscribed_ || !world_) return;
    const auto key = Engine::EventKey::Of(this);
    Quillory::Mobs::MobBaseController::S(*world_).MobDied.Remove(key);
    world_->Statics<Quillory::Abilities::PlayerAbilitiesController>().AnyAbilityActivated.Remove(key);
    world_->Statics<Quillory::Abilities::BuffsManager>().BuffChanged.Remove(key);
    // The watch may be absent by now, and then there is nothing to remove from.
    if (auto* watch = world_->Find<CombatConstructionSystem::CombatExecutionWatch>()) {
        watch->BodyRan.Remove(key);
        watch->Received.Remove(key);
    }
    subscribed_ = false;
}

// Reads only the stored counts, so it also works after End. Shield points are cut to a whole
// number: 54.9 prints as 54.
std::string MatchActivityReport::Line() const {
    std::ostringstream out;
    out << "activity: doors opened " << doorsOpened_ << ", traps fired " << Counts(trapsFired_) << ", mobs killed "
        << mobsKilled_ << ", abilities used " << abilitiesUsed_ << " (components " << Counts(componentKinds_)
        << "), shield points absorbed " << static_cast<int>(shieldAbsorbed_) << ", buffs applied " << buffsApplied_
        << ", dot ticks " << dotTicks_ << ", kit executions " << kitTotal_ << " of " << kitKinds_.size() << " kinds";
    // Only a match with other clients receives any: the offline line stays as it was.
    if (kitReceived_ > 0) out << " (" << kitReceived_ << " from other clients)";
    return out.str();
}
