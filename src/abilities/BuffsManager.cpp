/*
 * Keeps the buffs put on receivers, combines them into one multiplier per receiver and type, and
 * mirrors local changes to the other clients. AddAppliedBuff files a buff twice: buffsByApplier
 * holds the record, while buffsByReceiver groups the indexes by type, buff ID and applier for
 * counting. Changes go through MarkChanged, which marks the cached multiplier dirty so that the
 * next read recounts it. ApplyBuff and RemoveBuff change local state and then send an RPC, which
 * OnEventFired applies on the receiving side without sending again. The state sits in the world's
 * statics, so separate manager objects for one world share it.
 */
#include "abilities/BuffsManager.h"

#include <algorithm>
#include <cmath>

#include "matchbase/IDamageable.h"
#include "matchbase/RealtimeRpcCode.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"
#include "platform/engine/Time.h"
#include "platform/realtime/RealtimeArgs.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeView.h"

namespace Quillory::Abilities {

using CombatConstructionSystem::IDamageable;
using Match::Code;
using Match::RealtimeRpcCode;
using Realtime::ValueType;

namespace {
// The type indexes fixed arrays of kTypeCount entries, so a number cast from data or sent by a
// peer has to pass this test first.
bool TypeInRange(int32_t type) { return type >= 0 && type < BuffsManager::kTypeCount; }

bool IsActive(const Buff& b) {
    // A temporary buff started at 10 with an actionTime of 5 is active at 14.9 and no longer at
    // 15; a permanent one ignores the clock.
    return b.active && (!b.isTemporary || Engine::Time::time() - b.startTime < b.actionTime);
}

// The result points into buffsByApplier and must not be used once that buff has been removed.
const BuffsManager::AppliedBuff* Held(const BuffsManager::Statics& s, int32_t applierId, int32_t index) {
    auto a = s.buffsByApplier.find(applierId);
    if (a == s.buffsByApplier.end()) return nullptr;
    auto i = a->second.find(index);
    return i == a->second.end() ? nullptr : &i->second;
}
}  // namespace

// Null means the receiver has no slot yet, so there is no cached value to mark. Unlike
// ReceiverSlot, this lookup does not create one.
std::array<BuffsManager::CachedMultiplier, BuffsManager::kTypeCount>* BuffsManager::CacheOf(
    const std::string& receiverId) const {
    auto& s = world->Statics<BuffsManager>();
    auto i = s.slotById.find(receiverId);
    return i == s.slotById.end() ? nullptr : &s.multiplierCache[static_cast<size_t>(i->second)];
}

void BuffsManager::MarkChanged(const std::string& receiverId, int32_t type, bool added) {
    auto& s = world->Statics<BuffsManager>();
    // Marked before the event is raised, so a handler that reads the multiplier gets a new count
    // instead of the old value.
    if (auto* c = CacheOf(receiverId); c && TypeInRange(type)) (*c)[static_cast<size_t>(type)].dirty = true;
    s.BuffChanged.Raise(receiverId, static_cast<BuffType>(type), added);
}

int32_t BuffsManager::LocalActor() const { return Realtime::RealtimeClient::Of(*world).LocalActor(); }

// Each client counts for itself, so two clients can hand out the same number; the pair of applier
// and index identifies a buff.
int32_t BuffsManager::NextBuffIndex() { return ++world->Statics<BuffsManager>().nextBuffIndex; }

// Called for each temporary buff; the flag leaves one subscription per world however many there
// are.
void BuffsManager::HookExpiry() {
    auto& s = world->Statics<BuffsManager>();
    if (s.expiryHooked) return;
    s.expiryHooked = true;
    Engine::World* w = world;
    // Captures the world instead of this, because a manager object may be a short-lived local of
    // its caller while the subscription stays.
    w->frameEnded.Add(Engine::EventKey::Of(&s), [w] { BuffsManager::Of(*w).ExpireBuffs(); }).Detach();
}

int32_t BuffsManager::Add(const std::string& receiverId, int32_t type, float multiplier, bool appliedHere) {
    AppliedBuff a;
    a.receiverId = receiverId;
    // Filed under -1, the buff is out of reach of RemoveBuff, which searches under the local
    // actor's number, unless that is -1 too.
    a.applierId = appliedHere ? LocalActor() : -1;
    a.index = NextBuffIndex();
    a.buff.buffType = static_cast<BuffType>(type);
    a.buff.buffID = "local";
    a.buff.multiplier = multiplier;
    a.buff.isTemporary = false;
    // Goes straight to the filing step: no RPC is sent, and ApplyBuff's checks of target and
    // multiplier do not run.
    AddAppliedBuff(a, false);
    return a.index;
}

int32_t BuffsManager::ApplyBuff(IBuffReceiver* receiver, const ::Quillory::Abilities::Buff& buff) {
    auto* damageable = dynamic_cast<IDamageable*>(receiver);
    if (!damageable) {
        Engine::Debug::LogError("[BuffsManager] the buff " + buff.buffID + " cannot be put on this target: it is not damageable");
        return -1;
    }
    if (damageable->IsKilled()) return -1;
    // 1 is the neutral value: it would change no product, and CombineMultipliers reads it as
    // nothing combined yet.
    if (buff.multiplier == 1) {
        Engine::Debug::LogError("Пытаетесь наложить бафф с множителем 1, что бессмысленно, кажется вы где-то ошиблись");
        return -1;
    }
    if (!TypeInRange(static_cast<int32_t>(buff.buffType))) {
        Engine::Debug::LogError("[BuffsManager] the buff " + buff.buffID + " has no valid type");
        return -1;
    }
    // These two checks only report, and the buff is still applied. A temporary one with a time of
    // 0 counts as run out at once, so the next ExpireBuffs removes it.
    if (!buff.isTemporary && buff.actionTime != 0) {
        Engine::Debug::LogError("Накладываете постоянный баф с временем действия, возможно вы ошиблись.");
    } else if (buff.isTemporary && buff.actionTime <= 0) {
        Engine::Debug::LogError("Накладываете временный баф без времени действия, возможно вы ошиблись.");
    }
    AppliedBuff a;
    a.receiverId = receiver->BuffReceiverID();
    a.applierId = LocalActor();
    a.index = NextBuffIndex();
    a.buff = buff;
    AddAppliedBuff(a, false);
    auto& s = world->Statics<BuffsManager>();
    if (Realtime::RealtimeView* v = s.view.Get()) {
        Realtime::RealtimeList args{a.receiverId,     a.applierId,     a.index,
                                    static_cast<int32_t>(buff.buffType), buff.buffID, buff.multiplier,
                                    buff.allowStackingSelf, buff.indexTag};
        // The count of values tells the kinds apart on the other side: eight for a permanent buff,
        // nine for a temporary one. A change to this list has to be matched by the shapes and
        // positions in OnEventFired.
        if (buff.isTemporary) args.emplace_back(buff.actionTime);
        v->SendCall(Code(RealtimeRpcCode::AddBuffRPC), Realtime::RealtimeTarget::Others, std::move(args));
    }
    return a.index;
}

void BuffsManager::AddAppliedBuff(const AppliedBuff& applied, bool checkReceiver) {
    if (!TypeInRange(static_cast<int32_t>(applied.buff.buffType))) return;
    // Asked for on the network path, where the receiver may be unknown or already killed on this
    // client. ApplyBuff has tested its target itself and passes false.
    if (checkReceiver) {
        auto* d = dynamic_cast<IDamageable*>(FindReceiver(applied.receiverId));
        if (!d || d->IsKilled()) return;
    }
    auto& s = world->Statics<BuffsManager>();
    // A repeated (applier, index) under another path would count twice: the old path goes first.
    if (const AppliedBuff* old = Held(s, applied.applierId, applied.index);
        old && (old->receiverId != applied.receiverId || old->buff.buffType != applied.buff.buffType ||
                old->buff.buffID != applied.buff.buffID)) {
        RemoveAppliedBuff(applied.applierId, applied.index);
    }
    AppliedBuff a = applied;
    a.buff.active = true;
    // This client's clock at the moment of filing: the sender's start time is not transmitted, so
    // each client measures actionTime from its own copy.
    a.buff.startTime = Engine::Time::time();
    a.indexTag = a.buff.indexTag;
    // Duplicates are kept out because ForgetOwnIndex erases a single entry.
    if (a.applierId == LocalActor() &&
        std::find(s.ownBuffIndexes.begin(), s.ownBuffIndexes.end(), a.index) == s.ownBuffIndexes.end()) {
        s.ownBuffIndexes.push_back(a.index);
    }
    const auto type = static_cast<size_t>(a.buff.buffType);
    ReceiverBuffs& r = s.buffsByReceiver[a.receiverId];
    r.hasType[type] = true;
    // Finds or creates the group of the buff ID and, inside it, that of the applier.
    // ComputeMultiplier applies a different rule at each level, so a buff filed in the wrong group
    // would be combined wrongly.
    auto& ids = r.byType[type];
    auto id = std::find_if(ids.begin(), ids.end(), [&](const IdGroup& g) { return g.buffID == a.buff.buffID; });
    if (id == ids.end()) id = ids.insert(ids.end(), IdGroup{a.buff.buffID, {}});
    auto ap = std::find_if(id->appliers.begin(), id->appliers.end(),
                           [&](const ApplierGroup& g) { return g.applierId == a.applierId; });
    if (ap == id->appliers.end()) ap = id->appliers.insert(id->appliers.end(), ApplierGroup{a.applierId, {}});
    if (std::find(ap->indexes.begin(), ap->indexes.end(), a.index) == ap->indexes.end()) ap->indexes.push_back(a.index);
    // A repeat of the same pair on the same path overwrites the record, which restarts its time
    // and takes the new values without counting it twice.
    s.buffsByApplier[a.applierId][a.index] = a;
    if (a.buff.isTemporary) {
        // A refreshed buff gets a second entry here. ExpireBuffs copes with that: an entry whose
        // buff is already gone is just dropped.
        s.temporaryBuffs.emplace_back(a.applierId, a.index);
        HookExpiry();
    }
    MarkChanged(a.receiverId, static_cast<int32_t>(type), true);
}

void BuffsManager::RemoveAppliedBuff(int32_t applierId, int32_t index) {
    auto& s = world->Statics<BuffsManager>();
    auto a = s.buffsByApplier.find(applierId);
    if (a == s.buffsByApplier.end()) return;
    auto i = a->second.find(index);
    if (i == a->second.end()) return;
    // Moved out before the erase, because the receiver, type and ID are still needed to find the
    // buff's place in the other map.
    const AppliedBuff applied = std::move(i->second);
    a->second.erase(i);
    const auto type = static_cast<size_t>(applied.buff.buffType);
    bool found = false;
    if (auto r = s.buffsByReceiver.find(applied.receiverId); r != s.buffsByReceiver.end()) {
        auto& ids = r->second.byType[type];
        auto id = std::find_if(ids.begin(), ids.end(), [&](const IdGroup& g) { return g.buffID == applied.buff.buffID; });
        if (id != ids.end()) {
            auto ap = std::find_if(id->appliers.begin(), id->appliers.end(),
                                   [&](const ApplierGroup& g) { return g.applierId == applierId; });
            if (ap != id->appliers.end()) {
                found = true;
                // Only the index goes. Groups left empty stay in place and contribute a factor of
                // 1 to the count.
                ap->indexes.erase(std::remove(ap->indexes.begin(), ap->indexes.end(), index), ap->indexes.end());
            }
        }
    }
    if (!found) Engine::Debug::LogError("Этого никогда не должно случиться!");
    MarkChanged(applied.receiverId, static_cast<int32_t>(type), false);
}

void BuffsManager::ForgetOwnIndex(int32_t applierId, int32_t index) {
    // Another applier's buff can have the same number as a local one, so the actor is compared
    // first.
    if (applierId != LocalActor()) return;
    auto& own = world->Statics<BuffsManager>().ownBuffIndexes;
    if (auto it = std::find(own.begin(), own.end(), index); it != own.end()) own.erase(it);
}

void BuffsManager::RemoveBuff(int32_t index) {
    auto& s = world->Statics<BuffsManager>();
    const int32_t local = LocalActor();
    // A buff that has already expired or been cleared is no longer held, so a late or second call
    // sends nothing to the others.
    if (Held(s, local, index)) {
        RemoveAppliedBuff(local, index);
        if (Realtime::RealtimeView* v = s.view.Get()) {
            v->SendCall(Code(RealtimeRpcCode::RemoveBuffRPC), Realtime::RealtimeTarget::Others, {local, index});
        }
    }
    ForgetOwnIndex(local, index);
}

// Sends no RPC: expiry runs on each client's own timer, and a removal that came from a peer has
// already been sent to the others.
void BuffsManager::RemoveBuffLocally(int32_t applierId, int32_t index) {
    RemoveAppliedBuff(applierId, index);
    ForgetOwnIndex(applierId, index);
}

void BuffsManager::ExpireBuffs() {
    auto& s = world->Statics<BuffsManager>();
    // Runs backwards, so erasing entry k does not shift the entries still to be visited.
    for (size_t k = s.temporaryBuffs.size(); k-- > 0;) {
        if (k >= s.temporaryBuffs.size()) continue;  // a handler took entries out
        // A copy, since the erase below would leave a reference dangling while both numbers are
        // still needed.
        const auto [applierId, index] = s.temporaryBuffs[k];
        const AppliedBuff* a = Held(s, applierId, index);
        if (a && IsActive(a->buff)) continue;
        // Erased before the removal, which raises BuffChanged: a handler that alters the list
        // could leave k pointing at a different entry.
        s.temporaryBuffs.erase(s.temporaryBuffs.begin() + static_cast<std::ptrdiff_t>(k));
        RemoveBuffLocally(applierId, index);
    }
}

void BuffsManager::ClearOwnUntaggedBuffs(const std::string& receiverId) {
    auto& s = world->Statics<BuffsManager>();
    const int32_t local = LocalActor();
    // RemoveBuff takes the index out of this same list, hence the backward walk and the repeated
    // bounds test.
    for (size_t k = s.ownBuffIndexes.size(); k-- > 0;) {
        if (k >= s.ownBuffIndexes.size()) continue;
        const int32_t index = s.ownBuffIndexes[k];
        const AppliedBuff* a = Held(s, local, index);
        // An indexTag of -1 means untagged; tagged buffs and buffs on other receivers are left
        // alone.
        if (!a || a->receiverId != receiverId || a->indexTag != -1) continue;
        RemoveBuff(index);  // also forgets the index
    }
}

void BuffsManager::ClearReceiverBuffs(const std::string& receiverId, bool keepEntry) {
    auto& s = world->Statics<BuffsManager>();
    auto r = s.buffsByReceiver.find(receiverId);
    if (r == s.buffsByReceiver.end()) return;
    for (int32_t type = 0; type < kTypeCount; ++type) {
        if (!r->second.hasType[static_cast<size_t>(type)]) continue;
        std::vector<std::pair<int32_t, int32_t>> untagged;
        for (const IdGroup& id : r->second.byType[static_cast<size_t>(type)]) {
            for (const ApplierGroup& ap : id.appliers) {
                for (int32_t index : ap.indexes) {
                    if (const AppliedBuff* a = Held(s, ap.applierId, index); a && a->indexTag == -1)
                        untagged.emplace_back(ap.applierId, index);
                }
            }
        }
        for (const auto& [applierId, index] : untagged) {
            // Only the record is erased. The index stays in the receiver's groups, where
            // ComputeMultiplier skips it because Held finds nothing.
            s.buffsByApplier[applierId].erase(index);
            ForgetOwnIndex(applierId, index);
        }
        // One notification covers the whole batch of a type, and it is raised even when no
        // untagged buff was found.
        MarkChanged(receiverId, type, false);
        r = s.buffsByReceiver.find(receiverId);  // a handler may have changed the map
        if (r == s.buffsByReceiver.end()) return;
    }
    if (!keepEntry) {
        s.buffsByReceiver.erase(r);
        // Tagged buffs of the dropped entry stop counting too: forget their cached values.
        if (auto* c = CacheOf(receiverId)) {
            for (auto& e : *c) e.dirty = true;
        }
    }
}

// Combines two buffs of one applier and ID. With stacking, 1.5 and 2 give 3 and 0.5 and 0.8 give
// 0.4; without it they give 2 and 0.8. An unstacked pair pulling in opposite directions, such as
// 0.5 and 1.5, logs an error and gives 1.
float BuffsManager::CombineMultipliers(float a, float b, bool stacking) {
    if (a == 1) return b;
    if (b == 1) return a;
    if (stacking) return a * b;
    // Same direction (the sign of 0 counts as positive). The rule as given keeps the smaller value
    // only for a negative a and otherwise the larger one, so of two reductions the milder counts.
    const bool aUp = (1 - a) < 0, bUp = (1 - b) < 0;
    if (aUp == bUp) return a < 0 ? std::min(a, b) : std::max(a, b);
    Engine::Debug::LogError("Произошло что-то странное, бафы работающие в разные стороны попали в один стак");
    return 1;
}

float BuffsManager::ComputeMultiplier(const std::string& receiverId, BuffType type) const {
    const auto& s = world->Statics<BuffsManager>();
    const auto t = static_cast<int32_t>(type);
    if (!TypeInRange(t)) return 1;
    auto r = s.buffsByReceiver.find(receiverId);
    if (r == s.buffsByReceiver.end() || !r->second.hasType[static_cast<size_t>(t)]) return 1;
    float result = 1;
    for (const IdGroup& id : r->second.byType[static_cast<size_t>(t)]) {
        float idValue = 1;
        for (const ApplierGroup& ap : id.appliers) {
            float applierValue = 1;
            for (int32_t index : ap.indexes) {
                const AppliedBuff* a = Held(s, ap.applierId, index);
                // The groups can still list an index whose record was cleared, or whose pair has
                // since been used for another receiver; neither may count here.
                if (!a || a->receiverId != receiverId) continue;
                // The flag of the buff joining the running value decides. The first one meets the
                // neutral 1, so its own flag has no effect.
                applierValue = CombineMultipliers(applierValue, a->buff.multiplier, a->buff.allowStackingSelf);
            }
            idValue *= applierValue;
        }
        result *= idValue;
    }
    return result;
}

float BuffsManager::GetMultiplier(const std::string& receiverId, BuffType type) const {
    // Tested before the slot lookup, so a bad type does not create a slot for the receiver.
    if (!TypeInRange(static_cast<int32_t>(type))) return 1;
    return GetMultiplierAt(ReceiverSlot(receiverId), type);
}

int32_t BuffsManager::ReceiverSlot(const std::string& receiverId) const {
    auto& s = world->Statics<BuffsManager>();
    // The next free slot is the current length of idBySlot, so the third receiver gets slot 2. The
    // name list and the cache have to grow together, because one slot number indexes both.
    auto [i, added] = s.slotById.try_emplace(receiverId, static_cast<int32_t>(s.idBySlot.size()));
    if (added) {
        s.idBySlot.push_back(receiverId);
        s.multiplierCache.emplace_back();
    }
    return i->second;
}

// Read several times a frame per character: the cached answer inline, the count out of line.
inline float BuffsManager::MultiplierIn(Statics& s, int32_t slot, BuffType type) const {
    const auto t = static_cast<int32_t>(type);
    // A slot or type outside the range yields the neutral 1 instead of reading past the cache.
    if (!TypeInRange(t) || slot < 0 || static_cast<size_t>(slot) >= s.multiplierCache.size()) return 1;
    const CachedMultiplier& e = s.multiplierCache[static_cast<size_t>(slot)][static_cast<size_t>(t)];
    if (e.dirty) [[unlikely]] return CountMultiplier(s, slot, type);
    return e.value;
}

float BuffsManager::CountMultiplier(Statics& s, int32_t slot, BuffType type) const {
    // Relies on MultiplierIn having checked slot and type, as both index arrays here without
    // another test.
    const float value = ComputeMultiplier(s.idBySlot[static_cast<size_t>(slot)], type);
    CachedMultiplier& e = s.multiplierCache[static_cast<size_t>(slot)][static_cast<size_t>(type)];
    e.value = value;
    e.dirty = false;
    return e.value;
}

float BuffsManager::GetMultiplierAt(int32_t slot, BuffType type) const {
    return MultiplierIn(world->Statics<BuffsManager>(), slot, type);
}

std::pair<float, float> BuffsManager::GetMultipliersAt(int32_t slot, BuffType a, BuffType b) const {
    auto& s = world->Statics<BuffsManager>();
    const float first = MultiplierIn(s, slot, a);
    return {first, MultiplierIn(s, slot, b)};
}

std::array<float, 4> BuffsManager::GetMultipliersAt(int32_t slot, const std::array<BuffType, 4>& types) const {
    auto& s = world->Statics<BuffsManager>();
    // Braces evaluate in order: the same order as two pairs asked one after the other.
    return {MultiplierIn(s, slot, types[0]), MultiplierIn(s, slot, types[1]), MultiplierIn(s, slot, types[2]),
            MultiplierIn(s, slot, types[3])};
}

size_t BuffsManager::Count(const std::string& receiverId) const {
    const auto& s = world->Statics<BuffsManager>();
    size_t n = 0;
    for (const auto& [applier, byIndex] : s.buffsByApplier) {
        for (const auto& [index, a] : byIndex) {
            if (a.receiverId != receiverId) continue;
            // Tagged records can outlive an entry dropped by ClearReceiverBuffs; without the entry
            // they no longer count.
            auto r = s.buffsByReceiver.find(receiverId);
            if (r != s.buffsByReceiver.end()) ++n;
        }
    }
    return n;
}

// Registration is what lets a peer's buff find its target, since OnEventFired drops buffs for
// unknown receivers. ApplyBuff is handed the object and does not need it. Registering an ID again
// replaces the previous receiver.
void BuffsManager::RegisterReceiver(IBuffReceiver* receiver) {
    if (!receiver) return;
    world->Statics<BuffsManager>().receiversById[receiver->BuffReceiverID()] = Receiver{receiver};
}

void BuffsManager::UnregisterReceiver(const std::string& receiverId) {
    world->Statics<BuffsManager>().receiversById.erase(receiverId);
}

IBuffReceiver* BuffsManager::FindReceiver(const std::string& receiverId) const {
    const auto& r = world->Statics<BuffsManager>().receiversById;
    auto it = r.find(receiverId);
    if (it == r.end()) return nullptr;
    // A destroyed component receiver is gone (its pointer is never read then).
    return it->second.receiver.Get();
}

// The result says whether the code belongs to this manager, not whether a buff changed: a dropped
// message of its own two codes still returns true.
bool BuffsManager::OnEventFired(uint8_t code, const Realtime::RealtimeArgs& args) {
    if (code == Code(RealtimeRpcCode::AddBuffRPC)) {
        // The shape is settled before any value is used: the sender comparison below is reached
        // only if one of the two layouts matched.
        const bool shaped = args.Matches({ValueType::String, ValueType::Int32, ValueType::Int32, ValueType::Int32,
                                          ValueType::String, ValueType::Float, ValueType::Bool, ValueType::Int32}) ||
                            args.Matches({ValueType::String, ValueType::Int32, ValueType::Int32, ValueType::Int32,
                                          ValueType::String, ValueType::Float, ValueType::Bool, ValueType::Int32,
                                          ValueType::Float});
        // Only the applier itself may add under its number.
        if (!shaped || args.Int32(1) != args.Sender()) {
            Engine::Debug::LogWarning(
                Engine::Format("[BuffsManager.OnEventFired] malformed AddBuffRPC from actor {0} dropped", args.Sender()));
            return true;
        }
        // A peer's numbers become multipliers of health and damage: refuse what no ability holds.
        const float multiplier = args.Float(5);
        // The ninth value exists only for a temporary buff, so the count is tested before it is
        // read.
        const float actionTime = args.Count() == 9 ? args.Float(8) : 0.0f;
        // The finite tests are needed besides the ranges: each comparison with NaN is false, so
        // NaN would slip through them. A multiplier of 0 is refused, while a time of 0 passes.
        if (!std::isfinite(multiplier) || multiplier <= 0.0f || multiplier > kMaxReceivedMultiplier ||
            !std::isfinite(actionTime) || actionTime < 0.0f || actionTime > kMaxReceivedActionTime) {
            Engine::Debug::LogWarning(Engine::Format(
                "[BuffsManager.OnEventFired] AddBuffRPC from actor {0} dropped: multiplier or time out of range",
                args.Sender()));
            return true;
        }
        if (!TypeInRange(args.Int32(3))) {
            Engine::Debug::LogWarning(Engine::Format(
                "[BuffsManager.OnEventFired] AddBuffRPC from actor {0} dropped: unknown buff type {1}", args.Sender(),
                args.Int32(3)));
            return true;
        }
        // Dropped without a warning, because a well-formed message can name a receiver that is not
        // registered on this client.
        if (!FindReceiver(args.String(0))) return true;
        AppliedBuff a;
        a.receiverId = args.String(0);
        a.applierId = args.Int32(1);
        a.index = args.Int32(2);
        a.buff.buffType = static_cast<BuffType>(args.Int32(3));
        a.buff.buffID = args.String(4);
        a.buff.multiplier = multiplier;
        a.buff.allowStackingSelf = args.Bool(6);
        a.buff.indexTag = args.Int32(7);
        a.buff.isTemporary = args.Count() == 9;
        // The -1 is a filler, as IsActive does not look at the time of a permanent buff.
        a.buff.actionTime = a.buff.isTemporary ? actionTime : -1;
        AddAppliedBuff(a, true);
        return true;
    }
    if (code == Code(RealtimeRpcCode::RemoveBuffRPC)) {
        // The applier number must be the sender's own, so an actor can take off only buffs filed
        // under its number.
        if (!args.Matches({ValueType::Int32, ValueType::Int32}) || args.Int32(0) != args.Sender()) {
            Engine::Debug::LogWarning(Engine::Format(
                "[BuffsManager.OnEventFired] malformed RemoveBuffRPC from actor {0} dropped", args.Sender()));
            return true;
        }
        // The local variant, so a received removal is not sent out again.
        RemoveBuffLocally(args.Int32(0), args.Int32(1));
        return true;
    }
    return false;
}

}  // namespace Quillory::Abilities
