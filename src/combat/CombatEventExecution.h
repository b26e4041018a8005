#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Ref.h"

namespace CombatConstructionSystem {

class CombatComponent;
class CombatExecution;
class CombatUnit;

// A named, ordered list of executions that a component fires.
class CombatEventExecution {
public:
    // The name is a literal: every block of a kind shares its text instead of holding a copy.
    template <size_t N>
    explicit CombatEventExecution(const char (&name)[N]) : eventName_(name) {}

    // A view, so that comparing names compares their texts.
    std::string_view EventName() const { return eventName_; }
    std::vector<Engine::Ref<CombatExecution>> executionsList;

    void Add(CombatExecution* execution);
    // Runs the listed executions (or their run-time replacements), then the added ones.
    void Invoke(CombatComponent* caller, CombatUnit* targetUnit) const;
    std::vector<std::string> GetEventExecutionsLogNames() const;
    // The listed executions that exist, each swapped for its replacement for this caller.
    std::vector<CombatExecution*> ExecutionsFor(CombatComponent* caller) const;

private:
    // Only the start of the literal: a kit holds a hundred of these per player copy.
    const char* eventName_;
};

}  // namespace CombatConstructionSystem
