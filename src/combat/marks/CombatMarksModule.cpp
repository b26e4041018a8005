/*
 * Registers the effect-mark types and describes, for several of them, how template data maps to
 * their fields. RegisterTypes hands the registry to each type's Register, and those shown here
 * build a Fields description that pairs string keys with member pointers. The keys are the names
 * used in the data and do not depend on the C++ names: a member can be renamed freely, but a
 * changed key cuts existing templates off from the field.
 */
#include "combat/marks/CombatMarksModule.h"

#include "combat/CombatFields.h"
#include "combat/marks/CombatAddMarkToDamagable.h"
#include "combat/marks/CombatCheckMarksByListEventsExcecution.h"
#include "combat/marks/CombatCheckMarksExcecution.h"
#include "combat/marks/CombatClearEffectsExecution.h"
#include "combat/marks/CombatCountMarksGetter.h"
#include "combat/marks/CombatEffectExecution.h"
#include "combat/marks/CombatEffectMarkDamagableGetter.h"
#include "combat/marks/CombatEffectMarkHandler.h"
#include "combat/marks/CombatEffectMarkTransformPointGetter.h"
#include "combat/marks/CombatEffectMarksController.h"
#include "combat/marks/CombatEffectMarksExcecutionController.h"
#include "combat/marks/CombatRemoveMarkExecution.h"

namespace CombatConstructionSystem {

void CombatMarksModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    CombatAddMarkToDamagable::Register(registry);
    CombatCheckMarksByListEventsExcecution::Register(registry);
    CombatCheckMarksExcecution::Register(registry);
    CombatClearEffectsExecution::Register(registry);
    CombatCountMarksGetter::Register(registry);
    CombatEffectExecution::Register(registry);
    CombatEffectMarkDamagableGetter::Register(registry);
    CombatEffectMarkHandler::Register(registry);
    CombatEffectMarkTransformPointGetter::Register(registry);
    CombatEffectMarksController::Register(registry);
    CombatEffectMarksExcecutionController::Register(registry);
    CombatRemoveMarkExecution::Register(registry);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// The eventsExecution list is read with two callbacks: the first makes a new event, the second
// fills it from the entry's JSON. The entry itself is the event, unlike effectMarkEvents in
// CombatEffectMarksExcecutionController, where an entry is an object with markType and handler
// keys.
void CombatCheckMarksByListEventsExcecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatCheckMarksByListEventsExcecution>(registry, "CombatCheckMarksByListEventsExcecution")
        .Execution()
        .Value("markType", &CombatCheckMarksByListEventsExcecution::markType)
        .Value("checkOnlyMyMarks", &CombatCheckMarksByListEventsExcecution::checkOnlyMyMarks)
        .Ref("marksOwnerGetter", &CombatCheckMarksByListEventsExcecution::marksOwnerGetter)
        .Records(
            "eventsExecution", &CombatCheckMarksByListEventsExcecution::eventsExecution,
            [] { return CombatEventExecution("eventsExecution"); },
            [](auto& r, const Engine::Json& j) { r.Event(j); })
        .Event("notFoundEvent", &CombatCheckMarksByListEventsExcecution::notFoundEvent);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// Keys such as successConditionEventExcecution have to keep this spelling; a corrected key would
// no longer match templates written with it.
void CombatCheckMarksExcecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatCheckMarksExcecution>(registry, "CombatCheckMarksExcecution")
        .Execution()
        .Value("markType", &CombatCheckMarksExcecution::markType)
        .Value("countReaction", &CombatCheckMarksExcecution::countReaction)
        .Value("checkOnlyMyMarks", &CombatCheckMarksExcecution::checkOnlyMyMarks)
        .Ref("marksOwnerGetter", &CombatCheckMarksExcecution::marksOwnerGetter)
        .Event("successConditionEventExcecution",
               &CombatCheckMarksExcecution::successConditionEventExcecution)
        .Event("failConditionEventExcecution", &CombatCheckMarksExcecution::failConditionEventExcecution);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// Declared with Component where the two check types above use Execution. Those bind events to run;
// this one takes a name, a clamper and a reference, and no event.
void CombatCountMarksGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatCountMarksGetter>(registry, "CombatCountMarksGetter")
        .Component()
        .Value("markType", &CombatCountMarksGetter::markType)
        .Clamper("_clamper", &CombatCountMarksGetter::_clamper)
        .Ref("_damageable", &CombatCountMarksGetter::_damageable);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// The getter is the only field bound here, so templates cannot set a mark name or an effect type
// through this description.
void CombatEffectExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatEffectExecution>(registry, "CombatEffectExecution")
        .Execution()
        .Ref("_damageableGetter", &CombatEffectExecution::_damageableGetter);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// The handler key is the same as in CombatEffectMarkTransformPointGetter, but it is bound under
// another type name, so each type reads its own reference.
void CombatEffectMarkDamagableGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatEffectMarkDamagableGetter>(registry, "CombatEffectMarkDamagableGetter")
        .Component()
        .Ref("_combatEffectMarkHandler", &CombatEffectMarkDamagableGetter::_combatEffectMarkHandler);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

void CombatEffectMarkTransformPointGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatEffectMarkTransformPointGetter>(registry, "CombatEffectMarkTransformPointGetter")
        .Component()
        .Ref("_combatEffectMarkHandler", &CombatEffectMarkTransformPointGetter::_combatEffectMarkHandler);
}

}  // namespace CombatConstructionSystem
