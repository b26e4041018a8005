#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "abilities/Buff.h"
#include "abilities/BuffType.h"
#include "abilities/IBuffReceiver.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/World.h"

namespace Realtime {
class RealtimeArgs;
class RealtimeView;
}  // namespace Realtime

namespace Quillory::Abilities {

// The buffs of the match's receivers, by receiver id: who applied each, and the two clears. A buff
// applied here is copied to the other clients by AddBuffRPC (32) and removed by RemoveBuffRPC (33);
// a buff is known in the room by its applier's actor number and that applier's index.
class BuffsManager {
public:
    // Bounds of a received buff, far beyond anything the abilities data holds.
    static constexpr float kMaxReceivedMultiplier = 100.0f;
    static constexpr float kMaxReceivedActionTime = 3600.0f;
    struct Buff {
        int32_t applierId = 0;
        int32_t index = 0;
        std::string receiverId;
        bool appliedHere = false;  // applied by this client
        int32_t type = 0;
        float multiplier = 1;
        bool isTemporary = false;
        float actionTime = 0;
        float startTime = 0;  // game time when added on this client
    };
    struct Receiver {
        IBuffReceiver* receiver = nullptr;
        Engine::Ref<Engine::Component> component;  // set when the receiver is a component
    };
    struct Statics {
        std::vector<Buff> buffs;
        int32_t nextBuffIndex = 0;
        std::vector<std::pair<std::string, Receiver>> receivers;
        // The manager's networked object; without it buffs stay on this client.
        Engine::Ref<Realtime::RealtimeView> view;
        // A buff of a receiver came or went (receiver id, type, added).
        Engine::Event<const std::string&, BuffType, bool> BuffChanged;
    };
    static BuffsManager Of(Engine::World& world) { return BuffsManager(world); }

    // A plain local entry (no message); the index it was given.
    int32_t Add(const std::string& receiverId, int32_t type, float multiplier, bool appliedHere);
    // The new buff's index, or -1 when refused (logged): no receiver, a multiplier of 1, a temporary
    // buff without time or a permanent one with time; -1 silently for a killed receiver.
    int32_t ApplyBuff(IBuffReceiver* receiver, const ::Quillory::Abilities::Buff& buff);
    // Removes a buff that this client applied (and on the others); an index not held is ignored.
    void RemoveBuff(int32_t index);
    // The product of the receiver's live buffs of that type (1 without buffs); a temporary buff
    // stops counting once its time has passed on this client.
    float GetMultiplier(const std::string& receiverId, BuffType type) const;
    // The buffs this client applied to the receiver, here and on the others.
    void RemoveAppliedBuffs(const std::string& receiverId);
    // Every buff on the receiver (used only for entities this client controls).
    void ClearBuffsOn(const std::string& receiverId);
    size_t Count(const std::string& receiverId) const;

    void RegisterReceiver(IBuffReceiver* receiver);
    void UnregisterReceiver(const std::string& receiverId);
    IBuffReceiver* FindReceiver(const std::string& receiverId) const;

    // Handles AddBuffRPC and RemoveBuffRPC; false for any other code. Malformed calls are logged
    // and dropped.
    bool OnEventFired(uint8_t code, const Realtime::RealtimeArgs& args);

    Engine::Event<const std::string&, BuffType, bool>& BuffChanged() { return world->Statics<BuffsManager>().BuffChanged; }

private:
    explicit BuffsManager(Engine::World& w) : world(&w) {}
    void MarkChanged(const std::string& receiverId, int32_t type, bool added);
    int32_t LocalActor() const;
    Engine::World* world;
};

}  // namespace Quillory::Abilities
