/*
 * Keeps the table of marks that dealers have placed on damageables and answers whether an effect
 * type is active. AddMark and RemoveMark serve this client, the two Received methods serve calls
 * from the network, and both paths end in AddMarkLocal or RemoveMarkLocal. These raise
 * MarksChanged, which flags cached effect states for a new scan at the next IsEffectActive. Update
 * counts timed marks down. Awake has to run first, since it sets the instance, hooks and
 * subscriptions that other code goes through.
 */
#include "combat/marks/CombatEffectMarksController.h"

#include <algorithm>

#include "abilities/DotsController.h"
#include "combat/CombatFeatureLog.h"
#include "combat/CombatFields.h"
#include "combat/CombatLinks.h"
#include "combat/marks/CombactEffectMarksListSO.h"
#include "matchbase/IDamageDealer.h"
#include "matchbase/IDamageable.h"
#include "matchbase/InGameTargets.h"
#include "matchbase/RealtimeRpcCode.h"
#include "platform/engine/Time.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeView.h"

namespace CombatConstructionSystem {

using Quillory::Match::Code;
using Quillory::Match::InGameTargets;
using Quillory::Match::RealtimeRpcCode;

void CombatEffectMarksController::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatEffectMarksController>(registry, "CombatEffectMarksController")
        .Ref("view", &CombatEffectMarksController::view);
}

namespace {
// Null stands both for a name missing from the list and for a list that is not there, so callers
// treat the two alike.
const MarkInfo* Info(const std::string& name) {
    CombactEffectMarksListSO* list = CombactEffectMarksListSO::Instance();
    return list ? list->GetMark(name) : nullptr;
}
}  // namespace

CombatEffectMarksController* CombatEffectMarksController::Instance() {
    return S().instance.Get();
}
CombatEffectMarksController::Statics& CombatEffectMarksController::S() {
    return Engine::World::Current().Statics<CombatEffectMarksController>();
}

// The handlers and hooks capture this, so what is added here has to be taken back in OnDestroy. A
// second controller's Awake takes the instance and the hooks over from the first.
void CombatEffectMarksController::Awake() {
    S().instance = this;
    S().MarksChanged.Add(Engine::EventKey::Of(this),
                         [this](IDamageable* d, IDamageDealer*, const std::string& n) { OnMarksChanged(d, n); }).Detach();
    CombatLinks::Hooks().isEffectTypeActive = [this](IDamageable& d, CombatEffectType t) {
        return IsEffectActive(&d, t);
    };
    CombatLinks::Hooks().hasMarkType = [this](IDamageable& d, const std::string& n) { return HasMark(&d, n); };
    Quillory::Abilities::DotsController::Of(*world()).State().addMark =
        [this](IDamageable* d, IDamageDealer* dealer, const std::string& name, float time) {
            const MarkInfo* info = Info(name);
            if (!info) {
                CombatFeatureLog::Logger().LogError("Unknown effect mark " + name + ": not added");
                return;
            }
            AddMark(d, dealer, EffectMark(name, time, info->combatEffectType, info->synchViaServer));
        };
    // Every client clears the marks of a damageable that dies.
    if (InGameTargets* t = InGameTargets::Instance()) {
        t->DamageableKilled.Add(Engine::EventKey::Of(this), [this](IDamageable* d) { ClearMarks(d); }).Detach();
    }
}

void CombatEffectMarksController::OnDestroy() {
    auto& s = S();
    s.MarksChanged.Remove(Engine::EventKey::Of(this));
    if (InGameTargets* t = InGameTargets::Instance()) t->DamageableKilled.Remove(Engine::EventKey::Of(this));
    // Only the current instance clears the hooks: if another controller has run Awake since, they
    // are its own and have to stay. The event subscriptions are keyed by this and go in either
    // case.
    if (s.instance == this) {
        s.instance = nullptr;
        CombatLinks::Hooks().isEffectTypeActive = nullptr;
        CombatLinks::Hooks().hasMarkType = nullptr;
        Quillory::Abilities::DotsController::Of(*world()).State().addMark = nullptr;
    }
}

// Matches by address and then by liveness, so the entry of a destroyed damageable is not found
// even if a new object sits at its old address. Null finds nothing. The result points into table
// and holds only until an entry is added or erased.
CombatEffectMarksController::TargetMarks* CombatEffectMarksController::Find(IDamageable* d) {
    for (auto& t : table) {
        if (d && t.ref.Identity() == d && t.ref.Get()) return &t;
    }
    return nullptr;
}

const CombatEffectMarksController::TargetMarks* CombatEffectMarksController::Find(IDamageable* d) const {
    return const_cast<CombatEffectMarksController*>(this)->Find(d);
}

double CombatEffectMarksController::NetworkTime() const {
    return Realtime::RealtimeClient::Of(*world()).ServerTime();
}

// The return value tells only that the name is known: a null or killed damageable still gives
// true, though AddMarkLocal then places nothing.
bool CombatEffectMarksController::AddMark(IDamageable* d, IDamageDealer* dealer, const EffectMark& mark) {
    if (!Info(mark.markType)) {
        CombatFeatureLog::Logger().LogError("Unknown effect mark " + mark.markType + ": not added");
        return false;
    }
    // Without synchViaServer the mark shows here at once and the call goes to the others. With it,
    // this client waits for the call addressed to all; adding it here too would place it twice.
    if (!mark.synchViaServer) AddMarkLocal(d, dealer, mark);
    Realtime::RealtimeView* v = view.Get();
    if (v && d && dealer) {
        v->SendCall(
            Code(RealtimeRpcCode::SetMark),
            mark.synchViaServer ? Realtime::RealtimeTarget::AllViaServer : Realtime::RealtimeTarget::Others,
            {d->DamagableId(), mark.markType, dealer->idDealer(), NetworkTime(), mark.time, mark.synchViaServer});
    }
    return true;
}

// Changes this client's table only and sends nothing, so it serves both AddMark and received
// calls. The stack rule looks only at the list of this dealer on this target: marks of one name
// from two dealers do not replace or extend each other.
void CombatEffectMarksController::AddMarkLocal(IDamageable* d, IDamageDealer* dealer, const EffectMark& mark) {
    // Refusing killed targets keeps a late call from putting marks back after ClearMarks has run.
    if (!d || d->IsKilled() || !d->mainTransform()) return;
    const MarkInfo* info = Info(mark.markType);
    if (!info) {
        CombatFeatureLog::Logger().LogError("Unknown effect mark " + mark.markType + ": not added");
        return;
    }
    TargetMarks* target = Find(d);
    if (!target) {
        // A stale entry of a destroyed damageable at the same address goes first.
        table.erase(std::remove_if(table.begin(), table.end(), [d](const TargetMarks& t) { return t.ref.Identity() == d; }),
                    table.end());
        table.push_back({DamageableRef(d), {}});
        target = &table.back();
    }
    auto it = std::find_if(target->dealers.begin(), target->dealers.end(),
                           [dealer](const DealerMarks& m) { return m.dealer.Identity() == dealer; });
    if (it == target->dealers.end()) {
        target->dealers.push_back({dealer, {}});
        it = target->dealers.end() - 1;
    }
    std::vector<EffectMark>& list = it->marks;
    // With two marks of the name at 1 and 4 left, each with a maxTime of 5, a new one sets both
    // back to 5 and joins them, which makes three.
    if (info->stackType == MarkStackType::StackMarkAndResetTime) {
        for (auto& m : list) {
            if (m.markType == mark.markType) m.time = m.maxTime;
        }
        list.push_back(mark);
    } else {
        // A stored name matches when it contains the new one, not only when equal. The first match
        // in the list is the one replaced or extended.
        auto match = std::find_if(list.begin(), list.end(), [&mark](const EffectMark& m) {
            return m.markType.find(mark.markType) != std::string::npos;
        });
        if (match == list.end()) {
            list.push_back(mark);
        } else if (info->stackType == MarkStackType::StackMark) {
            list.push_back(mark);
        } else if (info->stackType == MarkStackType::ReplaceMark) {
            list.erase(match);
            list.push_back(mark);
        } else {
            // Any other stack type keeps one mark and adds the times: 3 left plus a new 5 gives 8.
            // Its maxTime stays as it was.
            match->time += mark.time;
        }
    }
    // Raised last, because handlers may change the table and so invalidate target, it and list.
    // MarksChanged goes first: it sets the dirty flags, so a MarkAdded handler that asks
    // IsEffectActive gets a fresh answer.
    S().MarksChanged.Raise(d, dealer, mark.markType);
    S().MarkAdded.Raise(d, dealer, mark.markType);
}

// The route comes from the marks list, as the caller passes only a name. A null dealer means every
// dealer and travels as an empty id.
bool CombatEffectMarksController::RemoveMark(IDamageable* d, IDamageDealer* dealer, const std::string& name) {
    const MarkInfo* info = Info(name);
    if (!info) {
        CombatFeatureLog::Logger().LogError("Unknown effect mark " + name + ": not removed");
        return false;
    }
    if (!info->synchViaServer) RemoveMarkLocal(d, dealer, name);
    Realtime::RealtimeView* v = view.Get();
    if (v && d) {
        v->SendCall(Code(RealtimeRpcCode::RemoveMark),
                    info->synchViaServer ? Realtime::RealtimeTarget::AllViaServer : Realtime::RealtimeTarget::Others,
                    {d->DamagableId(), dealer ? dealer->idDealer() : std::string(), name});
    }
    return true;
}

// Takes away all marks of the exact name, not just one, from the given dealer or, with null, from
// every dealer. For a target in the table the events are raised even if nothing matched, and
// emptied dealer lists stay.
void CombatEffectMarksController::RemoveMarkLocal(IDamageable* d, IDamageDealer* dealer, const std::string& name) {
    TargetMarks* target = Find(d);
    if (!target) return;
    for (auto& dm : target->dealers) {
        if (dealer && dm.dealer.Identity() != dealer) continue;
        // Walking backwards, an erase shifts only marks already looked at, so none is skipped.
        for (size_t i = dm.marks.size(); i-- > 0;) {
            if (dm.marks[i].markType == name) dm.marks.erase(dm.marks.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    S().MarksChanged.Raise(d, dealer, name);
    S().MarkRemoved.Raise(d, dealer, name);
}

void CombatEffectMarksController::ClearMarks(IDamageable* d) {
    // The loop runs over the copy that GetMarks returns, because RemoveMark may erase from the
    // table meanwhile.
    for (const EffectMark& m : GetMarks(d)) RemoveMark(d, nullptr, m.markType);
}

std::vector<EffectMark> CombatEffectMarksController::GetMarks(IDamageable* d) const {
    std::vector<EffectMark> out;
    if (const TargetMarks* t = Find(d)) {
        for (const auto& dm : t->dealers) out.insert(out.end(), dm.marks.begin(), dm.marks.end());
    }
    return out;
}

// Points into the table, so it must not be kept across a change of marks. Null means the dealer
// has no entry; after removals the list can also be there but empty.
const std::vector<EffectMark>* CombatEffectMarksController::MarksOf(IDamageable* d, IDamageDealer* dealer) const {
    const TargetMarks* t = Find(d);
    if (!t) return nullptr;
    for (const auto& dm : t->dealers) {
        if (dm.dealer.Identity() == dealer) return &dm.marks;
    }
    return nullptr;
}

bool CombatEffectMarksController::HasMark(IDamageable* d, const std::string& name) const {
    const TargetMarks* t = Find(d);
    if (!t) return false;
    for (const auto& dm : t->dealers) {
        for (const auto& m : dm.marks) {
            if (m.markType == name) return true;
        }
    }
    return false;
}

CombatEffectMarksController::EffectState* CombatEffectMarksController::FindState(IDamageable* d) {
    // The stored pointer first: only the entry that names d pays for the liveness check.
    for (auto& s : effectStates) {
        if (d && s.ref.Identity() == d && s.ref.Get()) return &s;
    }
    return nullptr;
}

// Has to come before IsEffectActive for the same pair, which otherwise logs an error and returns
// false. Registering a type again keeps its cached answer.
void CombatEffectMarksController::RegisterEffectType(IDamageable* d, CombatEffectType type) {
    if (!d || type == CombatEffectType::None) return;
    EffectState* s = FindState(d);
    if (!s) {
        effectStates.erase(std::remove_if(effectStates.begin(), effectStates.end(),
                                          [d](const EffectState& e) { return e.ref.Identity() == d; }),
                           effectStates.end());
        effectStates.push_back({DamageableRef(d), {}, {}});
        s = &effectStates.back();
    }
    // The new entry is computed on its first query, so marks placed before the registration count.
    if (std::none_of(s->states.begin(), s->states.end(), [type](const auto& p) { return p.first == type; })) {
        s->states.emplace_back(type, false);
    }
    if (std::none_of(s->dirty.begin(), s->dirty.end(), [type](const auto& p) { return p.first == type; })) {
        s->dirty.emplace_back(type, true);
    }
}

// Only flags the entries of the mark's effect type. The scan waits for the next query, so several
// changes in a row cost one scan.
void CombatEffectMarksController::OnMarksChanged(IDamageable* d, const std::string& name) {
    const MarkInfo* info = Info(name);
    EffectState* s = info ? FindState(d) : nullptr;
    if (!s) return;
    for (auto& [type, flag] : s->dirty) {
        if (type == info->combatEffectType) flag = true;
    }
}

// Answers from states unless the dirty flag is set; then it scans the dealers' marks and stores
// the result. With two marks of the type and one removed, the next query scans, finds the other
// and stays true; later queries skip the scan.
bool CombatEffectMarksController::IsEffectActive(IDamageable* d, CombatEffectType type) {
    if (!d || type == CombatEffectType::None) return false;
    EffectState* s = FindState(d);
    // Without an entry the iterator is only a placeholder: the test of s below comes first, so it
    // is not compared.
    auto state = s ? std::find_if(s->states.begin(), s->states.end(), [type](const auto& p) { return p.first == type; })
                   : decltype(s->states.begin())();
    if (!s || state == s->states.end()) {
        CombatFeatureLog::Logger().LogError("Effect type " + std::to_string(static_cast<int32_t>(type)) +
                                            " is not registered for " + d->DamagableId());
        return false;
    }
    auto dirty = std::find_if(s->dirty.begin(), s->dirty.end(), [type](const auto& p) { return p.first == type; });
    if (dirty != s->dirty.end() && dirty->second) {
        bool on = false;
        if (const TargetMarks* t = Find(d)) {
            for (const auto& dm : t->dealers) {
                on = on || std::any_of(dm.marks.begin(), dm.marks.end(),
                                       [type](const EffectMark& m) { return m.combatEffectType == type; });
            }
        }
        state->second = on;
        dirty->second = false;
    }
    return state->second;
}

// Compares addresses without a liveness check, so it also drops the entry of a damageable already
// destroyed. No events are raised and effectStates is left as it is.
void CombatEffectMarksController::ForgetTarget(IDamageable* d) {
    table.erase(std::remove_if(table.begin(), table.end(), [d](const TargetMarks& t) { return t.ref.Identity() == d; }),
                table.end());
}

void CombatEffectMarksController::OnSetMarkReceived(const std::string& damageableId, const std::string& name,
                                                    const std::string& dealerId, double sent, double markTime,
                                                    int32_t sender) {
    auto& log = CombatFeatureLog::Logger();
    // Only the dealer's controlling client (or the room plugin) may place its marks.
    const std::optional<int32_t> owner = links.dealerActor ? links.dealerActor(dealerId) : std::nullopt;
    // Sender 0 skips the owner check. With links.dealerActor unset, or a dealer unknown to it,
    // owner is empty and calls from any other sender are dropped.
    if (sender != 0 && (!owner || *owner != sender)) {
        log.LogError("SetMark " + name + " for " + damageableId + " from actor " + std::to_string(sender) +
                     " dropped: not the dealer's client");
        return;
    }
    InGameTargets* targets = InGameTargets::Instance();
    IDamageable* d = targets ? targets->GetDamageableById(damageableId) : nullptr;
    if (!d) return;
    IDamageDealer* dealer = targets->GetDealerById(dealerId);
    if (!dealer) {
        log.LogError("SetMark " + name + " dropped: unknown dealer " + dealerId);
        return;
    }
    const MarkInfo* info = Info(name);
    if (!info) {
        log.LogError("SetMark dropped: unknown effect mark " + name);
        return;
    }
    // A mark of 5 sent at 100.0 and handled at 100.2 has 4.8 left; handled at 106.0 it has -1 and
    // is dropped. A markTime of 0 gives -0.2 at 100.2, which passes the next test and stays
    // untimed in Expire.
    const double remaining = info->considerNetworkTime ? markTime - (NetworkTime() - sent) : markTime;
    // A timed mark that arrives after its end would become untimed: it is dropped instead.
    if (markTime > 0 && remaining <= 0) return;
    AddMarkLocal(d, dealer, EffectMark(name, remaining, info->combatEffectType, info->synchViaServer));
}

void CombatEffectMarksController::OnRemoveMarkReceived(const std::string& damageableId, const std::string& dealerId,
                                                       const std::string& name, int32_t sender) {
    // As for placing: the dealer's client (or the room plugin) removes its marks; a removal of every
    // dealer's marks comes from the target's own client.
    const std::string& controller = dealerId.empty() ? damageableId : dealerId;
    const std::optional<int32_t> owner = links.dealerActor ? links.dealerActor(controller) : std::nullopt;
    if (sender != 0 && (!owner || *owner != sender)) {
        CombatFeatureLog::Logger().LogError("RemoveMark " + name + " for " + damageableId + " from actor " +
                                            std::to_string(sender) + " dropped: not the dealer's client");
        return;
    }
    if (!Info(name)) {
        CombatFeatureLog::Logger().LogError("RemoveMark dropped: unknown effect mark " + name);
        return;
    }
    InGameTargets* targets = InGameTargets::Instance();
    IDamageable* d = targets ? targets->GetDamageableById(damageableId) : nullptr;
    if (!d) return;
    IDamageDealer* dealer = dealerId.empty() ? nullptr : targets->GetDealerById(dealerId);
    RemoveMarkLocal(d, dealer, name);
}

void CombatEffectMarksController::Update() {
    Expire(Engine::Time::deltaTime());
}

// Marks with a time of 0 or below are untimed and do not run out. With a step of 0.02, a mark at
// 0.05 goes to 0.03, 0.01 and -0.01 and is erased in the third call.
void CombatEffectMarksController::Expire(double dt) {
    struct Expired {
        DamageableRef ref;
        Engine::RefTo<IDamageDealer> dealer;
        std::string name;
    };
    std::vector<Expired> expired;
    for (auto& t : table) {
        if (!t.ref) continue;
        for (auto& dm : t.dealers) {
            for (size_t i = dm.marks.size(); i-- > 0;) {
                EffectMark& m = dm.marks[i];
                if (m.time <= 0) continue;
                m.time -= dt;
                if (m.time > 0) continue;
                expired.push_back({t.ref, dm.dealer, m.markType});
                dm.marks.erase(dm.marks.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
    // Raised after the walk, so handlers may change the table.
    for (const auto& e : expired) {
        // An earlier handler may have destroyed this damageable, so the reference is resolved just
        // before its events.
        IDamageable* d = e.ref.Get();
        if (!d) continue;
        S().MarkRemoved.Raise(d, e.dealer.Get(), e.name);
        S().MarksChanged.Raise(d, e.dealer.Get(), e.name);
    }
}

}  // namespace CombatConstructionSystem
