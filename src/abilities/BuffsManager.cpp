#include "abilities/BuffsManager.h"

#include <algorithm>

#include "platform/engine/Debug.h"

namespace Quillory::Abilities {

int32_t BuffsManager::Add(const std::string& receiverId, int32_t type, float multiplier, bool appliedHere) {
    auto& s = world->Statics<BuffsManager>();
    s.buffs.push_back({++s.lastId, receiverId, appliedHere, type, multiplier});
    return s.lastId;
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
    return Add(receiver->BuffReceiverID(), static_cast<int32_t>(buff.buffType), buff.multiplier, true);
}

void BuffsManager::RemoveBuff(int32_t id) {
    auto& b = world->Statics<BuffsManager>().buffs;
    b.erase(std::remove_if(b.begin(), b.end(), [&](const Buff& x) { return x.id == id && x.appliedHere; }), b.end());
}

float BuffsManager::GetMultiplier(const std::string& receiverId, BuffType type) const {
    float m = 1;
    for (const Buff& x : world->Statics<BuffsManager>().buffs) {
        if (x.receiverId == receiverId && x.type == static_cast<int32_t>(type)) m *= x.multiplier;
    }
    return m;
}

void BuffsManager::RemoveAppliedBuffs(const std::string& receiverId) {
    auto& b = world->Statics<BuffsManager>().buffs;
    b.erase(
        std::remove_if(b.begin(), b.end(), [&](const Buff& x) { return x.receiverId == receiverId && x.appliedHere; }),
        b.end());
}

void BuffsManager::ClearBuffsOn(const std::string& receiverId) {
    auto& b = world->Statics<BuffsManager>().buffs;
    b.erase(std::remove_if(b.begin(), b.end(), [&](const Buff& x) { return x.receiverId == receiverId; }), b.end());
}

size_t BuffsManager::Count(const std::string& receiverId) const {
    const auto& b = world->Statics<BuffsManager>().buffs;
    return static_cast<size_t>(
        std::count_if(b.begin(), b.end(), [&](const Buff& x) { return x.receiverId == receiverId; }));
}

}  // namespace Quillory::Abilities
