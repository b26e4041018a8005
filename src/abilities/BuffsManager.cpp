#include "abilities/BuffsManager.h"

#include <algorithm>

namespace Quillory::Abilities {

int32_t BuffsManager::Add(const std::string& receiverId, int32_t type, float multiplier, bool appliedHere) {
    auto& s = world->Statics<BuffsManager>();
    s.buffs.push_back({++s.lastId, receiverId, appliedHere, type, multiplier});
    return s.lastId;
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
