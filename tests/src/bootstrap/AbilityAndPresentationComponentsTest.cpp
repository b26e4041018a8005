#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/AbilitiesComponents.h"
#include "combat/abilities/CombatAbilitiesComponents.h"
#include "combat/feedback/CombatFeedbackComponents.h"
#include "combat/particles/CombatParticlesComponents.h"
#include "combat/visibility/CombatVisibilityComponents.h"
#include "combat/visuals/CombatVisualsComponents.h"
#include "combat/widgets/CombatWidgetsComponents.h"
#include "match/combat/weapons/MatchCombatWeaponsComponents.h"
#include "platform/engine/ComponentRegistry.h"

namespace {

struct Library {
    std::string name;
    void (*registerAll)(Engine::ComponentRegistry&);
    std::vector<std::string> classes;
};

// Each library of the ability bridges and the presentation blocks, with the classes it owns.
const std::vector<Library>& Libraries() {
    static const std::vector<Library> libraries = {
        {"AbilitiesComponents",
         &Quillory::Abilities::AbilitiesComponents::Register,
         {"BuffsManagerCalls", "AmmoSlotsChangerAbilityComponent", "PlayerAbilitiesController"}},
        {"CombatAbilitiesComponents",
         &CombatConstructionSystem::CombatAbilitiesComponents::Register,
         {"CombatAbilityAnimationExecution", "CombatAbilityComponentMediator", "CombatBuffCompensation",
          "CombatBuffExecution", "CombatBulletHitMediatorAbilityComponent",
          "CombatDeactivateAbilityExecution", "CombatDotExecution", "CombatOnShootMediatorAbilityComponent",
          "CombatPlayerAbilityDamageDealerGetter"}},
        {"MatchCombatWeaponsComponents",
         &CombatConstructionSystem::MatchCombatWeaponsComponents::Register,
         {"CombatAmmoCountGetter", "CombatAmmoEmptyChecker", "CombatConditionAmmoPlayer",
          "CombatConditionUnitIsShooting", "CombatLastShootedDamagableTargetGetter",
          "CombatLastShootedTargetableGetter", "CombatPlayerSetFullAmmo", "CombatRecoverAmmoExecution",
          "CombatShootingHandlerExecution", "CombatUseAmmoExecution", "CombatWeapon",
          "CombatWeaponMediatorTargetGetter"}},
        {"CombatParticlesComponents",
         &CombatConstructionSystem::CombatParticlesComponents::Register,
         {"CanShowCharacterParticle", "CombatParticle", "CombatParticleExecution",
          "CombatParticlePlayExecution", "CombatProjectileBulletVisualParticleLayerSetter"}},
        {"CombatFeedbackComponents",
         &CombatConstructionSystem::CombatFeedbackComponents::Register,
         {"CombatAnimatorInstanceGetter", "CombatCameraSetSizeExecution", "CombatPlayAnimationExecution",
          "CombatPlayerAnimationExecution", "CombatPlayerAnimatorStopper",
          "CombatPlayerDamageEffectExecution", "CombatResetTweenersExecution", "CombatSoundExecution",
          "CombatStartTweenersExecution", "CombatTapticExecution"}},
        {"CombatVisibilityComponents",
         &CombatConstructionSystem::CombatVisibilityComponents::Register,
         {"CombatConditionCheckVisibleEntity", "CombatConditionCheckVisibleObject",
          "CombatInGrassDeanonymizerExecution", "CombatObjectVisibleGetter",
          "CombatRemoteSetVisibleExecution", "CombatSetEnabledComponentExecution",
          "CombatSetInvisibleLocalExecution", "CombatSetVisibleExecution",
          "CombatStartVisibleHandlerExecution", "CombatSwitchVisibleExecution",
          "CombatVisibleObjectHandlerExecution", "PlayerObjectVisibility"}},
        {"CombatVisualsComponents",
         &CombatConstructionSystem::CombatVisualsComponents::Register,
         {"CombatDrawLineExecution", "CombatEntityVisualContainerPoolGetter", "CombatRemoteRendererGetter",
          "CombatRendererInstanceGetter", "CombatSetAmmoBarColorExecution", "CombatSetMaterialExecution",
          "CombatVisualContainerExcecution", "CombatVisualTeamMaterialsExecution"}},
        {"CombatWidgetsComponents",
         &CombatConstructionSystem::CombatWidgetsComponents::Register,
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
        Engine::ComponentRegistry registry;
        library.registerAll(registry);
        for (const auto& other : Libraries()) {
            for (const auto& name : other.classes) {
                const auto* entry = registry.Find(name);
                if (&other == &library) {
                    ASSERT_NE(entry, nullptr) << library.name << " leaves out " << name;
                    EXPECT_EQ(entry->name, name);
                    EXPECT_TRUE(entry->create) << name;
                } else {
                    EXPECT_EQ(entry, nullptr) << library.name << " registers " << other.name << "'s " << name;
                }
            }
        }
    }
}
