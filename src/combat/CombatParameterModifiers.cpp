/*
 * Keeps a unit's active effects and answers what factor they put on a parameter. Entries are held
 * twice: in a flat list for expiry and membership checks, and in a nested index for lookups by
 * component, parameter, effect and source. Register and Unregister must keep the two in step. The
 * first registration starts a routine that removes expired entries frame by frame and raises
 * Changed for them.
 */
#include "combat/CombatParameterModifiers.h"

#include <algorithm>

#include "combat/CombatFeatureLog.h"
#include "combat/CombatParameterEffect.h"
#include "core/singletons/CoroutineRunner.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace CombatConstructionSystem {

CombatParameterModifiers::CombatParameterModifiers() = default;

// The flag is cleared first, so a routine that cannot be stopped from the current world still ends
// at its next resume without touching this object.
CombatParameterModifiers::~CombatParameterModifiers() {
    *alive = false;
    StopExpiry();
}

void CombatParameterModifiers::AddEffect(const CombatParameterEffect* effect, float value, float duration,
                                         int32_t sourceId) {
    // A null effect, such as a failed storage lookup, is ignored.
    if (!effect) return;
    auto entry = std::make_shared<CombatParameterEffectEntry>();
    entry->holderComponentId = effect->effectDestParam.holderComponentID;
    entry->holderParamName = effect->effectDestParam.holderParamName;
    entry->effectName = effect->effectName;
    entry->value = value;
    entry->duration = duration;
    entry->sourceId = sourceId;
    entry->startTime = Engine::Time::time();
    Register(entry);
}

void CombatParameterModifiers::Register(const Entry& entry) {
    entries.push_back(entry);
    // The subscripts create missing levels on the way. The entry's ids and names must not change
    // afterwards, because Unregister uses them to find it again.
    index[entry->holderComponentId][entry->holderParamName][entry->effectName][entry->sourceId].push_back(entry);
    // Started on first need: a unit that is never initialised still has its effects expire.
    StartExpiry();
}

void CombatParameterModifiers::Unregister(const Entry& entry) {
    auto flat = std::find(entries.begin(), entries.end(), entry);
    if (flat != entries.end()) entries.erase(flat);
    auto byComponent = index.find(entry->holderComponentId);
    if (byComponent != index.end()) {
        auto byParam = byComponent->second.find(entry->holderParamName);
        if (byParam != byComponent->second.end()) {
            auto byEffect = byParam->second.find(entry->effectName);
            if (byEffect != byParam->second.end()) {
                auto bySource = byEffect->second.find(entry->sourceId);
                if (bySource != byEffect->second.end()) {
                    // Only the entry leaves the list. An emptied list and its parent maps stay in
                    // the index, where they count as zero effects and contribute no factor.
                    auto& list = bySource->second;
                    auto it = std::find(list.begin(), list.end(), entry);
                    if (it != list.end()) list.erase(it);
                    return;
                }
            }
        }
    }
    CombatFeatureLog::Logger().Log("Can't unregister parameter effect, which not registered!");
}

// Multiplies the values of all entries on the parameter, whatever their effect or source: 1.5 and
// 2 together give 3. With no entries the result is 1, which leaves the parameter as it was.
float CombatParameterModifiers::GetMultiplier(const std::string& componentId, const std::string& paramName) const {
    if (index.empty()) return 1;
    auto byComponent = index.find(componentId);
    if (byComponent == index.end()) return 1;
    auto byParam = byComponent->second.find(paramName);
    if (byParam == byComponent->second.end()) return 1;
    float m = 1;
    for (const auto& [effect, bySource] : byParam->second) {
        for (const auto& [source, list] : bySource) {
            for (const auto& e : list) m *= e->value;
        }
    }
    return m;
}

// Counts one source's entries for the effect; the same effect from another source is not included.
int32_t CombatParameterModifiers::CountEffects(const CombatParameterEffect& effect, int32_t sourceId) const {
    auto byComponent = index.find(effect.effectDestParam.holderComponentID);
    if (byComponent == index.end()) return 0;
    auto byParam = byComponent->second.find(effect.effectDestParam.holderParamName);
    if (byParam == byComponent->second.end()) return 0;
    auto byEffect = byParam->second.find(effect.effectName);
    if (byEffect == byParam->second.end()) return 0;
    auto bySource = byEffect->second.find(sourceId);
    return bySource == byEffect->second.end() ? 0 : static_cast<int32_t>(bySource->second.size());
}

bool CombatParameterModifiers::Contains(const Entry& entry) const {
    // Compares pointers, not contents, so an equal copy of an entry is not found.
    return std::find(entries.begin(), entries.end(), entry) != entries.end();
}

bool CombatParameterModifiers::ExpiryRunning() const { return expiry.IsRunning(); }

void CombatParameterModifiers::StartExpiry() {
    if (expiry.IsRunning()) return;
    // Remembered so that StopExpiry can tell whether the runner it would reach is the one that
    // holds this routine.
    expiryWorld = Engine::World::CurrentOrNull();
    expiry = Core::CoroutineRunner::Start(ExpiryRoutine(this, alive));
}

void CombatParameterModifiers::StopExpiry() {
    // Only through the runner of the world that started it; the alive flag covers the rest.
    if (expiry && expiryWorld && Engine::World::CurrentOrNull() == expiryWorld && Core::CoroutineRunner::Instance()) {
        Core::CoroutineRunner::Stop(expiry);
    }
    // The handle is cleared even when the runner was not asked to stop, so StartExpiry can start a
    // new routine.
    expiry = Engine::RoutineHandle();
}

Engine::Routine CombatParameterModifiers::ExpiryRoutine(CombatParameterModifiers* self, std::shared_ptr<bool> alive) {
    while (true) {
        co_await Engine::NextFrame{};
        // Checked after the wait and before self is used, since the object may have been destroyed
        // between frames. The routine owns a share of the flag, so reading it stays valid.
        if (!*alive) co_return;
        self->ExpirePass();
    }
}

void CombatParameterModifiers::ExpirePass() {
    const float now = Engine::Time::time();
    // Collected first because Unregister erases from the list being walked, which would invalidate
    // the loop's iterators.
    std::vector<Entry> expired;
    for (const auto& e : entries) {
        // A duration of 0.5 started at 10 expires on the first pass at 10.5 or later; a negative
        // duration is never collected here.
        if (e->duration >= 0 && e->duration <= now - e->startTime) expired.push_back(e);
    }
    for (const auto& e : expired) {
        Unregister(e);
        // Raised after removal, so a handler that asks for the multiplier gets it without this
        // effect.
        Changed.Raise(*e);
    }
}

}  // namespace CombatConstructionSystem
