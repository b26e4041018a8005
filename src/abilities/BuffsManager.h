#pragma once
#include <cstdint>
#include <string>
#include <vector>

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
