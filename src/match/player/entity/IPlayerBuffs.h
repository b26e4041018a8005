#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "abilities/IBuffReceiver.h"
#include "match/player/entity/BuffType.h"
#include "platform/engine/Service.h"

namespace Quillory::Match {

// The buffs held for each player.
class IPlayerBuffs : public Engine::Service {
  public:
    static constexpr const char* kProvider = "Quillory::Match::MatchModule";

    virtual float BuffMultiplier(const std::string& /*receiverId*/, BuffType /*type*/) { return 1.0f; }
    // A number standing for the receiver in BuffMultiplierAt, or -1 where only ids are known.
    virtual int32_t BuffSlot(const std::string& /*receiverId*/) { return -1; }
    virtual float BuffMultiplierAt(int32_t /*slot*/, BuffType /*type*/) { return 1.0f; }
    // Two of the slot's multipliers in one call (a stat that two types scale asks for both).
    virtual std::pair<float, float> BuffMultipliersAt(int32_t slot, BuffType a, BuffType b) {
        return {BuffMultiplierAt(slot, a), BuffMultiplierAt(slot, b)};
    }
    // Two such pairs in one call (two stats read together each frame).
    virtual std::array<float, 4> FourMultipliersAt(int32_t slot, const std::array<BuffType, 4>& types) {
        const auto [a, b] = BuffMultipliersAt(slot, types[0], types[1]);
        const auto [c, d] = BuffMultipliersAt(slot, types[2], types[3]);
        return {a, b, c, d};
    }
    virtual void RegisterBuffReceiver(Abilities::IBuffReceiver& /*receiver*/) {}
    virtual void RemoveBuffReceiver(const std::string& /*receiverId*/) {}
    virtual void DropBuffsAtDeath(const std::string& /*receiverId*/) {}
};

}  // namespace Quillory::Match
