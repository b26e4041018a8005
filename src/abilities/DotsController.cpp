/*
 * Keeps the damage-over-time effects of a world in its shared statics, so the controller object is
 * only a cheap handle that can be made on the spot. ApplyDot finds or creates the receiver's
 * entry, merges the new dot with a running one of the same type, and hooks Tick to the end of the
 * frame on first use. Tick counts the dots down and sends the damage to the receiver. Finished
 * dots stay in their lists as inactive records until a new dot of that type replaces them or the
 * slot of a destroyed receiver is reused.
 */
#include "abilities/DotsController.h"

#include <algorithm>

#include "abilities/IDotReceiver.h"
#include "matchbase/DamageParams.h"
#include "matchbase/IDamageDealer.h"
#include "matchbase/IDamageable.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"
#include "platform/engine/Time.h"

namespace Quillory::Abilities {

std::vector<Dot> DotsController::ReadDots(const Engine::Json& j, const char* owner) {
    std::vector<Dot> out;
    if (!j.is_array()) {
        Engine::Debug::LogError(Engine::Format("[{0}] dots is not a list: ignored", owner));
        return out;
    }
    for (const auto& e : j) {
        // Entries that are not objects are skipped without a log, and keys left out keep the
        // defaults of Dot, such as a startDelay of -1.
        if (!e.is_object()) continue;
        Dot d;
        d.type = static_cast<CombatConstructionSystem::DotType>(e.value("type", 0));
        d.timer = e.value("timer", d.timer);
        d.damage = e.value("damage", d.damage);
        d.startDelay = e.value("startDelay", d.startDelay);
        d.timeBetweenDamage = e.value("timeBetweenDamage", d.timeBetweenDamage);
        d.markType = e.value("markType", std::string());
        out.push_back(std::move(d));
    }
    return out;
}


using CombatConstructionSystem::DotType;
using CombatConstructionSystem::IDamageable;
using CombatConstructionSystem::IDamageDealer;

// Compares live pointers, not ids, so the entry of a destroyed receiver cannot match. The result
// points into the list and is invalid once the list grows.
DotsController::Running* DotsController::Find(IDamageable* receiver) const {
    if (!receiver) return nullptr;
    auto& list = world->Statics<DotsController>().dealersByReceiver;
    for (auto& [id, r] : list) {
        if (r.receiver.Get() == receiver) return &r;
    }
    return nullptr;
}

void DotsController::ApplyDot(IDamageable* receiver, const Dot& dot, IDamageDealer* dealer) {
    if (!receiver || receiver->IsKilled()) return;
    // Written as a negated test so that a NaN interval is refused too.
    if (!(dot.timeBetweenDamage > 0)) {
        Engine::Debug::LogError("[DotsController] a dot with an interval of " + std::to_string(dot.timeBetweenDamage) +
                                " would never end: refused");
        return;
    }
    auto& s = world->Statics<DotsController>();
    Running* r = Find(receiver);
    if (!r) {
        // A destroyed receiver's slot is reused in place, so a
        // tick running over the list never loses its place.
        const std::string id = receiver->DamagableId();
        auto& list = s.dealersByReceiver;
        Running fresh;
        fresh.receiver = receiver;
        // Replacing the whole entry also drops the dots of the former receiver, so the new one
        // starts with none.
        auto slot = std::find_if(list.begin(), list.end(),
                                 [&](const auto& e) { return !e.second.Alive(); });
        if (slot != list.end()) {
            *slot = {id, std::move(fresh)};
            r = &slot->second;
        } else {
            list.emplace_back(id, std::move(fresh));
            r = &list.back().second;
        }
    }
    // Only the values that Tick and the merge below need are copied; the mark name is used
    // straight from the argument further down.
    DotDealer made;
    made.dealer = dealer;
    made.dot.type = dot.type;
    made.dot.timer = dot.timer;
    made.dot.damage = dot.damage;
    made.dot.startDelay = dot.startDelay;
    made.dot.timeBetweenDamage = dot.timeBetweenDamage;
    if (Render::Color c; TryGetDamageColor(dot.type, c)) made.damageColorOverride = c;
    // A delay of 0 makes the first hit fall on the next Tick, while a negative one waits a full
    // interval. The delay is not taken from the time budget.
    made.countdown = dot.startDelay >= 0 ? dot.startDelay : dot.timeBetweenDamage;
    auto old = std::find_if(r->dealers.begin(), r->dealers.end(), [&](const DotDealer& d) { return d.dot.type == dot.type; });
    if (old == r->dealers.end()) {
        // A finished dot loses to any new one, even a weaker one, since its damage no longer
        // counts.
        r->dealers.push_back(made);
    } else if (old->dot.timer <= 0 || old->dot.damage < dot.damage) {
        *old = made;  // the stronger dot wins and restarts with its own delay
    } else {
        // The countdown, damage and attacker of the running dot stay, so repeated hits cannot
        // postpone its next tick.
        old->dot.timer = dot.timer;  // equal or weaker: only the budget is reset
    }
    // One hook per world serves every receiver; a second one would make the dots run twice as
    // fast.
    if (!s.tickHooked) {
        s.tickHooked = true;
        Engine::World* w = world;
        w->frameEnded.Add(Engine::EventKey::Of(&s), [w] { DotsController::Of(*w).Tick(Engine::Time::deltaTime()); }).Detach();
    }
    // Reached for refreshed dots as well as new ones, so the mark is given the new time in both
    // cases.
    if (dot.markType.find("Dot") != std::string::npos) {
        if (s.addMark) {
            s.addMark(receiver, dealer, dot.markType, dot.timer);
        } else {
            Engine::Debug::LogWarning("[DotsController] no marks controller: the mark " + dot.markType + " is skipped");
        }
    }
}

void DotsController::Tick(float deltaTime) {
    auto& list = world->Statics<DotsController>().dealersByReceiver;
    for (size_t i = 0; i < list.size(); ++i) {
        // The receiver's damage path may start dots: entries are read by index, never kept across it.
        for (size_t k = 0; k < list[i].second.dealers.size(); ++k) {
            Running& cur = list[i].second;
            DotDealer& d = cur.dealers[k];
            if (!d.active) continue;
            // A spent dot is only switched off here, on the Tick after its last hit. Nothing is
            // erased, which keeps the indexes of both loops valid.
            if (d.dot.timer <= 0 || !cur.Alive()) {
                d.dot.timer = 0;
                d.active = false;
                continue;
            }
            d.countdown -= deltaTime;
            if (d.countdown > 0) continue;
            // What the hit needs is copied, and the budget and countdown are updated, before the
            // damage call. That call may grow either list, which would leave cur and d dangling.
            const float damage = d.dot.damage;
            const DotType type = d.dot.type;
            const Render::Color color = d.damageColorOverride.value_or(Render::Color::White());
            // The budget is paid in whole intervals: a timer of 2.5 with an interval of 1 goes to
            // 1.5, 0.5 and -0.5, which makes three hits.
            d.dot.timer -= d.dot.timeBetweenDamage;
            // Time beyond the due moment is dropped, so a long frame gives one hit per dot at
            // most.
            d.countdown = d.dot.timeBetweenDamage;
            // A dot without damage still spends its budget, so it ends like the others.
            if (damage <= 0) continue;
            IDamageDealer* attacker = d.Attacker();
            IDamageable* receiver = cur.receiver.Get();
            if (auto* dr = dynamic_cast<IDotReceiver*>(receiver)) {
                dr->ApplyDotDamage(damage, color, type, attacker);
            } else {
                CombatConstructionSystem::DamageParams p;
                p.dotType = type;
                receiver->ApplyDamage(damage, attacker, &p);
            }
        }
    }
}

// Replaces the whole table. Dots already running keep the colour they took when they started.
void DotsController::SetDamageColors(const std::vector<DotDamageColor>& list) {
    auto& colors = world->Statics<DotsController>().colorByType;
    colors.clear();
    for (const DotDamageColor& e : list) {
        const bool known = std::any_of(colors.begin(), colors.end(), [&](const auto& c) { return c.first == e.dotType; });
        if (known) {
            Engine::Debug::LogError("[DotsController] the dot type " + std::to_string(static_cast<int>(e.dotType)) +
                                    " has a second colour: the first is kept");
            continue;
        }
        colors.emplace_back(e.dotType, e.damageColor);
    }
}

bool DotsController::TryGetDamageColor(DotType type, Render::Color& color) const {
    for (const auto& [t, c] : world->Statics<DotsController>().colorByType) {
        if (t == type) {
            color = c;
            return true;
        }
    }
    // The colour is written on a miss too, so the caller's variable never stays unset.
    color = Render::Color::White();
    return false;
}

// Marks the dot as ended instead of erasing it, so this can be called from within a damage call
// while Tick walks the same list.
void DotsController::StopDot(IDamageable* receiver, DotType type) {
    if (Running* r = Find(receiver)) {
        for (auto& d : r->dealers) {
            if (d.dot.type == type) {
                d.dot.timer = 0;
                d.active = false;
            }
        }
    }
}

void DotsController::ClearDots(IDamageable* receiver) {
    if (Running* r = Find(receiver)) {
        for (auto& d : r->dealers) {
            d.dot.timer = 0;
            d.active = false;
        }
    }
}

IDamageDealer* DotsController::GetDotDealer(IDamageable* receiver, DotType type) const {
    if (!receiver || type == DotType::None) return nullptr;
    if (Running* r = Find(receiver)) {
        for (auto& d : r->dealers) {
            if (d.dot.type == type) return d.Attacker();
        }
    }
    return nullptr;
}

// The value drops by one interval at each hit, not smoothly from frame to frame, and is 0 for a
// receiver without such a dot.
float DotsController::Remaining(IDamageable* receiver, DotType type) const {
    if (Running* r = Find(receiver)) {
        for (auto& d : r->dealers) {
            if (d.dot.type == type) return d.dot.timer;
        }
    }
    return 0;
}

}  // namespace Quillory::Abilities
