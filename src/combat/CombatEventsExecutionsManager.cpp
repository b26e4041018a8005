/*
 * Stores a unit's run-time event wiring in two nested maps: added executions by caller id and
 * event name, and replacements by caller id, event name and callee id. CombatEventExecution
 * queries both while it fires an event. Lookups never create entries, and a miss at any level
 * gives null.
 */
#include "combat/CombatEventsExecutionsManager.h"

#include <algorithm>

#include "combat/CombatExecution.h"

namespace CombatConstructionSystem {

void CombatEventsExecutionsManager::AddExecution(const std::string& callerId, const std::string& eventName,
                                                 CombatExecution* execution) {
    // Indexing creates the missing levels, so HasAdded is true from here on.
    auto& set = added[callerId][eventName];
    for (const auto& r : set) {
        // A repeated add is ignored and keeps the first position, so one removal is enough to undo
        // several adds.
        if (r.Get() == execution) return;
    }
    set.emplace_back(execution);
}

void CombatEventsExecutionsManager::RemoveExecution(const std::string& callerId, const std::string& eventName,
                                                    CombatExecution* execution) {
    auto byCaller = added.find(callerId);
    if (byCaller == added.end()) return;
    auto byEvent = byCaller->second.find(eventName);
    if (byEvent == byCaller->second.end()) return;
    auto& set = byEvent->second;
    // The set stays in the map even when it becomes empty, so GetAdded may return a set with
    // nothing in it.
    set.erase(std::remove_if(set.begin(), set.end(), [&](const auto& r) { return r.Get() == execution; }), set.end());
}

// The pointer leads into the live map, so a caller that runs executions must copy the set first.
const CombatEventsExecutionsManager::ExecutionSet* CombatEventsExecutionsManager::GetAdded(
    const std::string& callerId, const std::string& eventName) const {
    auto byCaller = added.find(callerId);
    if (byCaller == added.end()) return nullptr;
    auto byEvent = byCaller->second.find(eventName);
    return byEvent == byCaller->second.end() ? nullptr : &byEvent->second;
}

void CombatEventsExecutionsManager::SetReplacement(const std::string& callerId, const std::string& eventName,
                                                   const std::string& calleeId, CombatExecution* execution) {
    // One replacement exists per caller, event and callee; a later one overwrites the earlier, and
    // a single removal does not bring that one back.
    replacements[callerId][eventName][calleeId] = execution;
}

void CombatEventsExecutionsManager::RemoveReplacement(const std::string& callerId, const std::string& eventName,
                                                      const std::string& calleeId) {
    auto byCaller = replacements.find(callerId);
    if (byCaller == replacements.end()) return;
    auto byEvent = byCaller->second.find(eventName);
    if (byEvent == byCaller->second.end()) return;
    // Erasing an absent callee id does nothing, so removing twice is harmless.
    byEvent->second.erase(calleeId);
}

CombatExecution* CombatEventsExecutionsManager::GetReplacement(const std::string& callerId,
                                                               const std::string& eventName,
                                                               const std::string& calleeId) const {
    // Spares the lookups for a unit without replacements, since this is asked for each listed
    // execution.
    if (replacements.empty()) return nullptr;
    auto byCaller = replacements.find(callerId);
    if (byCaller == replacements.end()) return nullptr;
    auto byEvent = byCaller->second.find(eventName);
    if (byEvent == byCaller->second.end()) return nullptr;
    auto it = byEvent->second.find(calleeId);
    // A replacement that no longer exists reads as null, which makes the event run its listed
    // execution instead.
    return it == byEvent->second.end() ? nullptr : it->second.Get();
}

}  // namespace CombatConstructionSystem
