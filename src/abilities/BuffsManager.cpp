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

using Match::Code;
using Match::RealtimeRpcCode;
using Realtime::ValueType;

namespace {
bool Live(const BuffsManager::Buff& b) {
    return !b.isTemporary || Engine::Time::time() - b.startTime < b.actionTime;
}
}  // namespace

void BuffsManager::MarkChanged(const std::string& receiverId, int32_t type, bool added) {
    world->Statics<BuffsManager>().BuffChanged.Raise(receiverId, static_cast<BuffType>(type), added);
}

int32_t BuffsManager::LocalActor() const { return Realtime::RealtimeClient::Of(*world).LocalActor(); }

int32_t BuffsManager::Add(const std::string& receiverId, int32_t type, float multiplier, bool appliedHere) {
    auto& s = world->Statics<BuffsManager>();
    Buff b;
    b.applierId = appliedHere ? LocalActor() : -1;
    b.index = ++s.nextBuffIndex;
    b.receiverId = receiverId;
    b.appliedHere = appliedHere;
    b.type = type;
    b.multiplier = multiplier;
    b.startTime = Engine::Time::time();
    s.buffs.push_back(b);
    MarkChanged(receiverId, type, true);
    return b.index;
}

int32_t BuffsManager::ApplyBuff(IBuffReceiver* receiver, const ::Quillory::Abilities::Buff& buff) {
    const char* refusal = nullptr;
    if (!receiver) {
        refusal = "no receiver";
    } else if (buff.multiplier == 1) {
        refusal = "a multiplier of 1";
    } else if (buff.isTemporary && buff.actionTime <= 0) {
        refusal = "a temporary buff without time";
    } else if (!buff.isTemporary && buff.actionTime > 0) {
        refusal = "a permanent buff with time";
    }
    if (refusal) {
        Engine::Debug::LogError(std::string("[BuffsManager] buff ") + buff.buffID + " refused: " + refusal);
        return -1;
    }
    if (auto* d = dynamic_cast<CombatConstructionSystem::IDamageable*>(receiver); d && d->IsKilled()) return -1;
    auto& s = world->Statics<BuffsManager>();
    Buff b;
    b.applierId = LocalActor();
    b.index = ++s.nextBuffIndex;
    b.receiverId = receiver->BuffReceiverID();
    b.appliedHere = true;
    b.type = static_cast<int32_t>(buff.buffType);
    b.multiplier = buff.multiplier;
    b.isTemporary = buff.isTemporary;
    b.actionTime = buff.actionTime;
    b.startTime = Engine::Time::time();
    s.buffs.push_back(b);
    MarkChanged(b.receiverId, b.type, true);
    if (Realtime::RealtimeView* v = s.view.Get()) {
        Realtime::RealtimeList args{b.receiverId, b.applierId,           b.index,        b.type,
                                    buff.buffID,  buff.multiplier,       buff.allowStackingSelf, buff.indexTag};
        if (buff.isTemporary) args.emplace_back(buff.actionTime);
        v->SendCall(Code(RealtimeRpcCode::AddBuffRPC), Realtime::RealtimeTarget::Others, std::move(args));
    }
    return b.index;
}

void BuffsManager::RemoveBuff(int32_t index) {
    auto& s = world->Statics<BuffsManager>();
    auto it = std::find_if(s.buffs.begin(), s.buffs.end(),
                           [&](const Buff& x) { return x.appliedHere && x.index == index; });
    if (it == s.buffs.end()) return;
    const int32_t applier = it->applierId;
    const std::string receiver = it->receiverId;
    const int32_t type = it->type;
    s.buffs.erase(it);
    MarkChanged(receiver, type, false);
    if (Realtime::RealtimeView* v = s.view.Get()) {
        v->SendCall(Code(RealtimeRpcCode::RemoveBuffRPC), Realtime::RealtimeTarget::Others, {applier, index});
    }
}

float BuffsManager::GetMultiplier(const std::string& receiverId, BuffType type) const {
    float m = 1;
    for (const Buff& x : world->Statics<BuffsManager>().buffs) {
        if (x.receiverId == receiverId && x.type == static_cast<int32_t>(type) && Live(x)) m *= x.multiplier;
    }
    return m;
}

void BuffsManager::RemoveAppliedBuffs(const std::string& receiverId) {
    std::vector<int32_t> own;
    for (const Buff& x : world->Statics<BuffsManager>().buffs) {
        if (x.receiverId == receiverId && x.appliedHere) own.push_back(x.index);
    }
    for (int32_t index : own) RemoveBuff(index);
}

void BuffsManager::ClearBuffsOn(const std::string& receiverId) {
    auto& b = world->Statics<BuffsManager>().buffs;
    std::vector<int32_t> types;
    for (const Buff& x : b) {
        if (x.receiverId == receiverId && std::find(types.begin(), types.end(), x.type) == types.end())
            types.push_back(x.type);
    }
    b.erase(std::remove_if(b.begin(), b.end(), [&](const Buff& x) { return x.receiverId == receiverId; }), b.end());
    for (int32_t type : types) MarkChanged(receiverId, type, false);
}

size_t BuffsManager::Count(const std::string& receiverId) const {
    const auto& b = world->Statics<BuffsManager>().buffs;
    return static_cast<size_t>(
        std::count_if(b.begin(), b.end(), [&](const Buff& x) { return x.receiverId == receiverId; }));
}

void BuffsManager::RegisterReceiver(IBuffReceiver* receiver) {
    if (!receiver) return;
    const std::string id = receiver->BuffReceiverID();
    UnregisterReceiver(id);
    world->Statics<BuffsManager>().receivers.push_back(
        {id, Receiver{receiver, Engine::Ref<Engine::Component>(dynamic_cast<Engine::Component*>(receiver))}});
}

void BuffsManager::UnregisterReceiver(const std::string& receiverId) {
    auto& r = world->Statics<BuffsManager>().receivers;
    r.erase(std::remove_if(r.begin(), r.end(), [&](const auto& e) { return e.first == receiverId; }), r.end());
}

IBuffReceiver* BuffsManager::FindReceiver(const std::string& receiverId) const {
    for (const auto& [id, r] : world->Statics<BuffsManager>().receivers) {
        if (id != receiverId) continue;
        const bool component = dynamic_cast<Engine::Component*>(r.receiver) != nullptr;
        // A destroyed component receiver is gone.
        return !component || r.component.Get() ? r.receiver : nullptr;
    }
    return nullptr;
}

bool BuffsManager::OnEventFired(uint8_t code, const Realtime::RealtimeArgs& args) {
    if (code == Code(RealtimeRpcCode::AddBuffRPC)) {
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
        const float actionTime = args.Count() == 9 ? args.Float(8) : 0.0f;
        if (!std::isfinite(multiplier) || multiplier <= 0.0f || multiplier > kMaxReceivedMultiplier ||
            !std::isfinite(actionTime) || actionTime < 0.0f || actionTime > kMaxReceivedActionTime) {
            Engine::Debug::LogWarning(Engine::Format(
                "[BuffsManager.OnEventFired] AddBuffRPC from actor {0} dropped: multiplier or time out of range",
                args.Sender()));
            return true;
        }
        IBuffReceiver* receiver = FindReceiver(args.String(0));
        if (!receiver) return true;
        if (auto* d = dynamic_cast<CombatConstructionSystem::IDamageable*>(receiver); d && d->IsKilled()) return true;
        Buff b;
        b.receiverId = args.String(0);
        b.applierId = args.Int32(1);
        b.index = args.Int32(2);
        b.type = args.Int32(3);
        b.multiplier = multiplier;
        b.isTemporary = args.Count() == 9;
        b.actionTime = b.isTemporary ? actionTime : -1;
        b.startTime = Engine::Time::time();
        auto& buffs = world->Statics<BuffsManager>().buffs;
        // A repeated (applier, index) replaces the older entry.
        buffs.erase(std::remove_if(buffs.begin(), buffs.end(),
                                   [&](const Buff& x) { return x.applierId == b.applierId && x.index == b.index; }),
                    buffs.end());
        buffs.push_back(b);
        MarkChanged(b.receiverId, b.type, true);
        return true;
    }
    if (code == Code(RealtimeRpcCode::RemoveBuffRPC)) {
        if (!args.Matches({ValueType::Int32, ValueType::Int32}) || args.Int32(0) != args.Sender()) {
            Engine::Debug::LogWarning(Engine::Format(
                "[BuffsManager.OnEventFired] malformed RemoveBuffRPC from actor {0} dropped", args.Sender()));
            return true;
        }
        auto& buffs = world->Statics<BuffsManager>().buffs;
        const int32_t applier = args.Int32(0), index = args.Int32(1);
        auto it = std::find_if(buffs.begin(), buffs.end(), [&](const Buff& x) {
            return !x.appliedHere && x.applierId == applier && x.index == index;
        });
        if (it == buffs.end()) return true;
        const std::string receiver = it->receiverId;
        const int32_t type = it->type;
        buffs.erase(it);
        MarkChanged(receiver, type, false);
        return true;
    }
    return false;
}

}  // namespace Quillory::Abilities
