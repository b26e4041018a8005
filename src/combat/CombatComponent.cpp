/*
 * Ties a block to its unit and entity and builds the names it logs under. SubLogger puts a unit
 * prefix before ChachedComponentId, which in turn uses ClassName. Both texts are kept after the
 * first use, so Bind has to come before the first log call.
 */
#include "combat/CombatComponent.h"

#include <typeinfo>

#include "combat/CombatEntity.h"
#include "combat/CombatFeatureLog.h"
#include "combat/CombatUnit.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeName.h"

namespace CombatConstructionSystem {

CombatComponent::~CombatComponent() = default;

void CombatComponent::Bind(CombatUnit* unit, CombatEntity* entity) {
    combatUnit.Set(unit, worldId());
    _combatEntity.Set(entity, worldId());
}

std::string CombatComponent::ClassName() const {
    std::string full = Engine::DemangledName(typeid(*this));
    // Cuts at the last dot or colon, so "A::B" gives "B".
    auto dot = full.find_last_of(".:");
    return dot == std::string::npos ? full : full.substr(dot + 1);
}

CombatComponent::LogNames& CombatComponent::Names() {
    if (!logNames_) logNames_ = std::make_unique<LogNames>();
    return *logNames_;
}

Quillory::PrefixedLogger& CombatComponent::SubLogger() {
    auto& subLogger = Names().subLogger;
    if (!subLogger) {
        std::string prefix;
        if (CombatUnit* unit = GetCombatUnit()) {
            prefix = "[" + unit->ObjectName() + ":" + unit->CharacterName();
            if (unit->IsLocalPlayer()) prefix += ":My";
            prefix += "]";
        }
        // A full prefix reads "[Tank:Bob:My] > [Gun] > [CombatLogExecution(fire)]"; without a unit
        // it starts at " > ".
        subLogger = std::make_unique<Quillory::PrefixedLogger>("CombatSystem", prefix + " > " + ChachedComponentId(), true);
    }
    return *subLogger;
}

const std::string& CombatComponent::ChachedComponentId() {
    auto& cachedComponentId = Names().cachedComponentId;
    // The built text always holds brackets, so empty can only mean not built yet.
    if (cachedComponentId.empty()) {
        std::string text;
        if (CombatEntity* e = GetCombatEntity()) text = "[" + e->gameObject()->name() + "] >";
        text += " [" + ClassName();
        if (!combatID.empty()) text += "(" + combatID + ")";
        text += "]";
        cachedComponentId = std::move(text);
    }
    return cachedComponentId;
}

void CombatComponent::EntityPath(CombatEntity* entity, std::string& text) {
    std::string chain;
    // Each parent goes in front, so the outermost entity comes first: "[Tank] [Gun] ".
    for (CombatEntity* e = entity; e; e = e->ParentEntity()) chain = "[" + e->gameObject()->name() + "] " + chain;
    text += chain;
}

}  // namespace CombatConstructionSystem
