#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Ref.h"

namespace CombatConstructionSystem {

class CombatExecution;

// Run-time wiring of one unit: executions added to events and replacements of listed executions,
// keyed by the combat ids of the caller and the callee and the event name.
class CombatEventsExecutionsManager {
public:
    using ExecutionSet = std::vector<Engine::Ref<CombatExecution>>;  // insertion order, unique

    void AddExecution(const std::string& callerId, const std::string& eventName, CombatExecution* execution);
    void RemoveExecution(const std::string& callerId, const std::string& eventName, CombatExecution* execution);
    bool HasAdded() const { return !added.empty(); }
    bool HasReplacements() const { return !replacements.empty(); }
    const ExecutionSet* GetAdded(const std::string& callerId, const std::string& eventName) const;

    void SetReplacement(const std::string& callerId, const std::string& eventName, const std::string& calleeId,
                        CombatExecution* execution);
    void RemoveReplacement(const std::string& callerId, const std::string& eventName, const std::string& calleeId);
    CombatExecution* GetReplacement(const std::string& callerId, const std::string& eventName,
                                    const std::string& calleeId) const;

private:
    std::unordered_map<std::string, std::unordered_map<std::string, ExecutionSet>> added;
    std::unordered_map<std::string,
                       std::unordered_map<std::string, std::unordered_map<std::string, Engine::Ref<CombatExecution>>>>
        replacements;
};

}  // namespace CombatConstructionSystem
