/*
 * Checks eight registration functions against a table that pairs each one with the class names it
 * must add. The test runs each function on an empty registry of its own, then looks up the names
 * of the whole table there. A name from the library's own row must be found with a usable entry,
 * and a name from another row must be absent. The table is the only source of expected names, so a
 * class moved between libraries has to move between rows too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/AbilitiesModule.h"
#include "combat/abilities/CombatAbilitiesModule.h"
#include "combat/feedback/CombatFeedbackModule.h"
#include "combat/particles/CombatParticlesModule.h"
#include "combat/visibility/CombatVisibilityModule.h"
#include "combat/visuals/CombatVisualsModule.h"
#include "combat/widgets/CombatWidgetsModule.h"
#include "match/combat/weapons/MatchCombatWeaponsModule.h"
#include "platform/engine/ComponentRegistry.h"

namespace {

struct Library {
    std::string name;
    // A plain function pointer carries no object or captured state, so the registry passed in is
    // the only thing the caller hands over.
    void (*registerAll)(Engine::ComponentRegistry&);
    // Names are matched as exact strings by the registry lookup. A new class is checked only once
    // its name is added here, and a name may stand in one row only, since a second row would
    // demand that it be both present and absent.
    std::vector<std::string> classes;
};

// Each library of the ability bridges and the presentation blocks, with the classes it owns.
const std::vector<Library>& Libraries() {
    // Built on the first call and shared by later ones, so the rows keep their addresses for the
    // whole run, which the test's comparison relies on.
    static const std::vector<Library> libraries = {
        {"AbilitiesModule",
         &Quillory::Abilities::AbilitiesModule::RegisterTypes,
         {"BuffsManagerCalls", "AmmoSlotsChangerAbilityComponent", "PlayerAbilitiesController"}},
        {"CombatAbilitiesModule",
         &CombatConstructionSystem::CombatAbilitiesModule::RegisterTypes,
         {"CombatAbilityAnimationExecution", "CombatAbilityComponentMediator", "CombatBuffCompensation",
          "CombatBuffExecution", "CombatBulletHitMediatorAbilityComponent",
          "CombatDeactivateAbilityExecution", "CombatDotExecution", "CombatOnShootMediatorAbilityComponent",
          "CombatPlayerAbilityDamageDealerGetter"}},
        {"MatchCombatWeaponsModule",
         &CombatConstructionSystem::MatchCombatWeaponsModule::RegisterTypes,
         {"CombatAmmoCountGetter", "CombatAmmoEmptyChecker", "CombatConditionAmmoPlayer",
          "CombatConditionUnitIsShooting", "CombatLastShootedDamagableTargetGetter",
          "CombatLastShootedTargetableGetter", "CombatPlayerSetFullAmmo", "CombatRecoverAmmoExecution",
          "CombatShootingHandlerExecution", "CombatUseAmmoExecution", "CombatWeapon",
          "CombatWeaponMediatorTargetGetter"}},
        {"CombatParticlesModule",
         &CombatConstructionSystem::CombatParticlesModule::RegisterTypes,
         {"CanShowCharacterParticle", "CombatParticle", "CombatParticleExecution",
          "CombatParticlePlayExecution", "CombatProjectileBulletVisualParticleLayerSetter"}},
        {"CombatFeedbackModule",
         &CombatConstructionSystem::CombatFeedbackModule::RegisterTypes,
         {"CombatAnimatorInstanceGetter", "CombatCameraSetSizeExecution", "CombatPlayAnimationExecution",
          "CombatPlayerAnimationExecution", "CombatPlayerAnimatorStopper",
          "CombatPlayerDamageEffectExecution", "CombatResetTweenersExecution", "CombatSoundExecution",
          "CombatStartTweenersExecution", "CombatTapticExecution"}},
        {"CombatVisibilityModule",
         &CombatConstructionSystem::CombatVisibilityModule::RegisterTypes,
         {"CombatConditionCheckVisibleEntity", "CombatConditionCheckVisibleObject",
          "CombatInGrassDeanonymizerExecution", "CombatObjectVisibleGetter",
          "CombatRemoteSetVisibleExecution", "CombatSetEnabledComponentExecution",
          "CombatSetInvisibleLocalExecution", "CombatSetVisibleExecution",
          "CombatStartVisibleHandlerExecution", "CombatSwitchVisibleExecution",
          "CombatVisibleObjectHandlerExecution", "PlayerObjectVisibility"}},
        {"CombatVisualsModule",
         &CombatConstructionSystem::CombatVisualsModule::RegisterTypes,
         {"CombatDrawLineExecution", "CombatEntityVisualContainerPoolGetter", "CombatRemoteRendererGetter",
          "CombatRendererInstanceGetter", "CombatSetAmmoBarColorExecution", "CombatSetMaterialExecution",
          "CombatVisualContainerExcecution", "CombatVisualTeamMaterialsExecution"}},
        {"CombatWidgetsModule",
         &CombatConstructionSystem::CombatWidgetsModule::RegisterTypes,
         {"CombatAboveHeadEffectMarksV2ExcecutionController", "CombatAboveHeadProgressBar",
          "CombatEffectMarkUIHandler", "CombatKillShotBarExecution", "CombatKillShotStopCarretExecution",
          "CombatProgressBarExecution", "CombatUIProgressBar"}},
    };
    return libraries;
}

}  // namespace

// A library's registration stands alone: it names all of its own classes and none of the others'.
TEST(AbilityAndPresentationComponentsTest, EachLibraryRegistersExactlyItsOwnClasses) {
    for (const auto& library : Libraries()) {
        // Created anew for each library. With one shared registry, the names added by earlier rows
        // would still be found and the absence checks would fail.
        Engine::ComponentRegistry registry;
        library.registerAll(registry);
        // Walks the full table, the current row included. For AbilitiesModule that means 3 names
        // that must be found and 63 that must not.
        for (const auto& other : Libraries()) {
            for (const auto& name : other.classes) {
                const auto* entry = registry.Find(name);
                // Rows are told apart by address, so both loops must bind by reference; a copied
                // row would never equal its original.
                if (&other == &library) {
                    // Fatal because the next checks dereference the entry; a missing class
                    // therefore ends the test before later libraries are reached.
                    ASSERT_NE(entry, nullptr) << library.name << " leaves out " << name;
                    EXPECT_EQ(entry->name, name);
                    EXPECT_TRUE(entry->create) << name;
                } else {
                    // Non-fatal, so one run reports every stray name it meets.
                    EXPECT_EQ(entry, nullptr) << library.name << " registers " << other.name << "'s " << name;
                }
            }
        }
    }
}
