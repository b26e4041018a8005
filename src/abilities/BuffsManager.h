#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "abilities/Buff.h"
#include "abilities/IBuffReceiver.h"
#include "platform/engine/World.h"

namespace Quillory::Abilities {

// The buffs of the match's receivers, by receiver id: who applied each, and the two clears.
class BuffsManager {
public:
    struct Buff {
        int32_t id = 0;
        std::string receiverId;
        bool appliedHere = false;  // applied by this client
        int32_t type = 0;
        float multiplier = 1;
    };
    struct Statics {
        std::vector<Buff> buffs;
        int32_t lastId = 0;
    };
    static BuffsManager Of(Engine::World& world) { return BuffsManager(world); }

    int32_t Add(const std::string& receiverId, int32_t type, float multiplier, bool appliedHere);
    // The new buff's id, or -1 when refused (logged): no receiver, a multiplier of 1, a temporary
    // buff without time or a permanent one with time.
    int32_t ApplyBuff(IBuffReceiver* receiver, const ::Quillory::Abilities::Buff& buff);
    // Removes a buff that this client applied.
    void RemoveBuff(int32_t id);
    float GetMultiplier(const std::string& receiverId, BuffType type) const;
    // The buffs this client applied to the receiver.
    void RemoveAppliedBuffs(const std::string& receiverId);
    // Every buff on the receiver (used only for entities this client controls).
    void ClearBuffsOn(const std::string& receiverId);
    size_t Count(const std::string& receiverId) const;

private:
    explicit BuffsManager(Engine::World& w) : world(&w) {}
    Engine::World* world;
};

}  // namespace Quillory::Abilities
