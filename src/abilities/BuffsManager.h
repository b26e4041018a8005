#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "abilities/Buff.h"
#include "abilities/BuffType.h"
#include "abilities/IBuffReceiver.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RefTo.h"
#include "platform/engine/World.h"

namespace Realtime {
class RealtimeArgs;
class RealtimeView;
}  // namespace Realtime

namespace Quillory::Abilities {

// The buffs of the match's receivers. A buff applied here is copied to the other clients by
// AddBuffRPC (32) and removed by RemoveBuffRPC (33); it is known in the room by (applier's actor
// number, that applier's index). Every client expires temporary buffs by its own clock.
// Receivers are keyed by their BuffReceiverID, never by pointer, so a destroyed entity leaves no
// dangling key behind.
class BuffsManager {
public:
    // Bounds of a received buff, far beyond anything the abilities data holds.
    static constexpr float kMaxReceivedMultiplier = 100.0f;
    static constexpr float kMaxReceivedActionTime = 3600.0f;
    static constexpr int32_t kTypeCount = 15;

    struct AppliedBuff {
        std::string receiverId;
        int32_t applierId = 0;
        int32_t index = 0;
        ::Quillory::Abilities::Buff buff;
        int32_t indexTag = -1;
    };
    struct CachedMultiplier {
        bool dirty = true;
        float value = 1;
    };
    // receiver → type → buffID → applierId → indexes, each level in insertion order.
    struct ApplierGroup {
        int32_t applierId = 0;
        std::vector<int32_t> indexes;
    };
    struct IdGroup {
        std::string buffID;
        std::vector<ApplierGroup> appliers;
    };
    struct ReceiverBuffs {
        std::array<std::vector<IdGroup>, kTypeCount> byType;
        std::array<bool, kTypeCount> hasType{};
    };
    struct Receiver {
        Engine::RefTo<IBuffReceiver> receiver;
    };
    struct Statics {
        std::unordered_map<std::string, Receiver> receiversById;
        std::vector<int32_t> ownBuffIndexes;
        std::unordered_map<std::string, ReceiverBuffs> buffsByReceiver;
        std::unordered_map<int32_t, std::unordered_map<int32_t, AppliedBuff>> buffsByApplier;
        std::vector<std::pair<int32_t, int32_t>> temporaryBuffs;
        // Each receiver id asked about gets a slot for good: its cached multipliers, by number.
        std::unordered_map<std::string, int32_t> slotById;
        std::vector<std::string> idBySlot;
        std::vector<std::array<CachedMultiplier, kTypeCount>> multiplierCache;
        int32_t nextBuffIndex = 0;
        bool expiryHooked = false;
        // The manager's networked object; without it buffs stay on this client.
        Engine::Ref<Realtime::RealtimeView> view;
        // A buff of a receiver came or went (receiver id, type, added).
        Engine::Event<const std::string&, BuffType, bool> BuffChanged;
        Statics() { ownBuffIndexes.reserve(100); }
    };
    static BuffsManager Of(Engine::World& world) { return BuffsManager(world); }

    // The new buff's index, or -1 when refused (logged): a receiver that is not damageable, a
    // multiplier of exactly 1; -1 silently for a killed receiver.
    int32_t ApplyBuff(IBuffReceiver* receiver, const ::Quillory::Abilities::Buff& buff);
    // Removes a buff that this client applied (and on the others); an index not held is ignored.
    void RemoveBuff(int32_t index);
    void RemoveBuffLocally(int32_t applierId, int32_t index);
    // Every untagged buff this client applied to the receiver, here and on the others.
    void ClearOwnUntaggedBuffs(const std::string& receiverId);
    // Untagged buffs of the receiver stop counting; without keepEntry everything of it goes.
    void ClearReceiverBuffs(const std::string& receiverId, bool keepEntry);
    // The combined multiplier (1 without buffs), cached per receiver and type.
    float GetMultiplier(const std::string& receiverId, BuffType type) const;
    // The receiver's slot: a number that stays its own for this manager's life, for hot readers.
    int32_t ReceiverSlot(const std::string& receiverId) const;
    // GetMultiplier by slot; 1 for a slot that was never given out.
    float GetMultiplierAt(int32_t slot, BuffType type) const;
    // Two types of one slot, each as GetMultiplierAt gives it, with one look-up of the manager's state.
    std::pair<float, float> GetMultipliersAt(int32_t slot, BuffType a, BuffType b) const;
    std::array<float, 4> GetMultipliersAt(int32_t slot, const std::array<BuffType, 4>& types) const;
    float ComputeMultiplier(const std::string& receiverId, BuffType type) const;
    // a combined with b; stacking multiplies, otherwise the strongest of one direction counts.
    static float CombineMultipliers(float a, float b, bool stacking);
    int32_t NextBuffIndex();
    static bool AcceptsAll(const AppliedBuff&) { return true; }
    // Takes out the temporary buffs whose time has passed on this client (run every frame).
    void ExpireBuffs();

    // A plain local entry without receiver checks or messages; the index it was given.
    int32_t Add(const std::string& receiverId, int32_t type, float multiplier, bool appliedHere);
    // How many buffs still count on the receiver.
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
    void AddAppliedBuff(const AppliedBuff& applied, bool checkReceiver);
    void RemoveAppliedBuff(int32_t applierId, int32_t index);
    void ForgetOwnIndex(int32_t applierId, int32_t index);
    void MarkChanged(const std::string& receiverId, int32_t type, bool added);
    std::array<CachedMultiplier, kTypeCount>* CacheOf(const std::string& receiverId) const;
    float MultiplierIn(Statics& s, int32_t slot, BuffType type) const;
    float CountMultiplier(Statics& s, int32_t slot, BuffType type) const;
    void HookExpiry();
    int32_t LocalActor() const;
    Engine::World* world;
};

}  // namespace Quillory::Abilities
