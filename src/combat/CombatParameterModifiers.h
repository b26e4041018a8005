/*
 * Declares the per-unit store of active effects, which parameters query for a multiplier while
 * executions add and withdraw entries. Ownership of an entry is shared, so a caller can keep one
 * and later pass it to Contains or Unregister. An expiry routine works on the store through a raw
 * pointer guarded by a shared flag.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "combat/CombatParameterEffectEntry.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"

namespace Engine {
class World;
}

namespace CombatConstructionSystem {

struct CombatParameterEffect;

// The active parameter effects of one unit, indexed by component id, parameter, effect and
// source, expiring on game time.
class CombatParameterModifiers {
public:
    using Entry = std::shared_ptr<CombatParameterEffectEntry>;

    CombatParameterModifiers();
    ~CombatParameterModifiers();
    // Copying is ruled out because the expiry routine holds this object's address and a copy would
    // share its alive flag.
    CombatParameterModifiers(const CombatParameterModifiers&) = delete;
    CombatParameterModifiers& operator=(const CombatParameterModifiers&) = delete;

    // Raised for entries that run out of time; Register and Unregister do not raise it themselves.
    Engine::Event<const CombatParameterEffectEntry&> Changed;
    // The caller must keep the token, as RemoveChanged needs it to take the handler off again.
    Engine::Event<const CombatParameterEffectEntry&>::Token AddChanged(
        std::function<void(const CombatParameterEffectEntry&)> handler) {
        return Changed.Add(std::move(handler)).Detach();
    }
    void RemoveChanged(Engine::Event<const CombatParameterEffectEntry&>::Token token) { Changed.Remove(token); }

    void AddEffect(const CombatParameterEffect* effect, float value, float duration, int32_t sourceId);
    void Register(const Entry& entry);
    void Unregister(const Entry& entry);
    float GetMultiplier(const std::string& componentId, const std::string& paramName) const;
    int32_t CountEffects(const CombatParameterEffect& effect, int32_t sourceId) const;
    size_t Count() const { return entries.size(); }
    bool Contains(const Entry& entry) const;

    // Starts the expiry routine on the shared runner when it is not running.
    void StartExpiry();
    void StopExpiry();
    bool ExpiryRunning() const;

private:
    static Engine::Routine ExpiryRoutine(CombatParameterModifiers* self, std::shared_ptr<bool> alive);
    void ExpirePass();

    using BySource = std::unordered_map<int32_t, std::vector<Entry>>;
    using ByEffect = std::unordered_map<std::string, BySource>;
    using ByParam = std::unordered_map<std::string, ByEffect>;
    // Owns the same entries as the index, in order of registration.
    std::vector<Entry> entries;
    std::unordered_map<std::string, ByParam> index;
    Engine::RoutineHandle expiry;
    Engine::World* expiryWorld = nullptr;
    // Shared with the routine so that the flag outlives this object.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace CombatConstructionSystem
