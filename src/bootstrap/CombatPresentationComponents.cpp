#include "bootstrap/CombatComponents.h"

#include <string>

#include "combat/CombatActivatedEntityGetter.h"
#include "combat/CombatBoolGetter.h"
#include "combat/CombatDamageableGetter.h"
#include "combat/CombatEntity.h"
#include "combat/CombatEntityGetter.h"
#include "combat/CombatFields.h"
#include "combat/CombatFloatingParameterExecution.h"
#include "combat/CombatTransformPointGetter.h"
#include "combat/IAboveHeadContainer.h"
#include "combat/damage/CombatTargetGetter.h"
#include "combat/feedback/CombatAnimatorGetter.h"
#include "combat/feedback/CombatAnimatorInstanceGetter.h"
#include "combat/feedback/CombatCameraSetSizeExecution.h"
#include "combat/feedback/CombatPlayAnimationExecution.h"
#include "combat/feedback/CombatPlayerAnimationExecution.h"
#include "combat/feedback/CombatPlayerAnimatorStopper.h"
#include "combat/feedback/CombatPlayerDamageEffectExecution.h"
#include "combat/feedback/CombatResetTweenersExecution.h"
#include "combat/feedback/CombatSoundExecution.h"
#include "combat/feedback/CombatStartTweenersExecution.h"
#include "combat/feedback/CombatTapticExecution.h"
#include "combat/particles/CanShowCharacterParticle.h"
#include "combat/particles/CombatParticle.h"
#include "combat/particles/CombatParticleExecution.h"
#include "combat/particles/CombatParticlePlayExecution.h"
#include "combat/particles/CombatProjectileBulletVisualParticleLayerSetter.h"
#include "combat/visibility/CombatConditionCheckVisibleEntity.h"
#include "combat/visibility/CombatConditionCheckVisibleObject.h"
#include "combat/visibility/CombatInGrassDeanonymizerExecution.h"
#include "combat/visibility/CombatObjectVisibleGetter.h"
#include "combat/visibility/CombatRemoteSetVisibleExecution.h"
#include "combat/visibility/CombatSetEnabledComponentExecution.h"
#include "combat/visibility/CombatSetInvisibleLocalExecution.h"
#include "combat/visibility/CombatSetVisibleExecution.h"
#include "combat/visibility/CombatStartVisibleHandlerExecution.h"
#include "combat/visibility/CombatSwitchVisibleExecution.h"
#include "combat/visibility/CombatVisibleObjectHandlerExecution.h"
#include "combat/visibility/PlayerObjectVisibility.h"
#include "combat/visuals/CombatDrawLineExecution.h"
#include "combat/visuals/CombatEntityVisualContainerPoolGetter.h"
#include "combat/visuals/CombatRemoteRendererGetter.h"
#include "combat/visuals/CombatRendererGetter.h"
#include "combat/visuals/CombatRendererInstanceGetter.h"
#include "combat/visuals/CombatSetAmmoBarColorExecution.h"
#include "combat/visuals/CombatSetMaterialExecution.h"
#include "combat/visuals/CombatVisualContainerExcecution.h"
#include "combat/visuals/CombatVisualTeamMaterialsExecution.h"
#include "combat/widgets/CombatAboveHeadEffectMarksV2ExcecutionController.h"
#include "combat/widgets/CombatAboveHeadProgressBar.h"
#include "combat/widgets/CombatEffectMarkUIHandler.h"
#include "combat/widgets/CombatKillShotBarExecution.h"
#include "combat/widgets/CombatKillShotStopCarretExecution.h"
#include "combat/widgets/CombatProgressBar.h"
#include "combat/widgets/CombatProgressBarExecution.h"
#include "combat/widgets/CombatUIProgressBar.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/SwfClipController.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/Renderer.h"
#include "platform/tween/UITweener.h"
#include "platform/ui/Sprite.h"
#include "ui/WidgetLayout.h"
#include "ui/effects/CustomTweenPosition.h"

namespace Bootstrap {

using namespace CombatConstructionSystem;

void RegisterCombatPresentationComponents(Engine::ComponentRegistry& registry) {
    Fields<CanShowCharacterParticle>(registry, "CanShowCharacterParticle")
        .Ref("particleSystem", &CanShowCharacterParticle::particleSystem);
    Fields<CombatParticle>(registry, "CombatParticle")
        .Entity()
        .Value("hideByLayer", &CombatParticle::hideByLayer)
        .Ref("particleSystem", &CombatParticle::particleSystem)
        .Refs("swfClips", &CombatParticle::swfClips)
        .Value("lifeTime", &CombatParticle::lifeTime)
        .Ref("showParticleChecker", &CombatParticle::showParticleChecker)
        .Value("removeAfterOnDisable", &CombatParticle::removeAfterOnDisable)
        .Value("explosionEventPath", &CombatParticle::explosionEventPath);
    Fields<CombatParticleExecution>(registry, "CombatParticleExecution")
        .EntityActivation()
        .Value("stickToTarget", &CombatParticleExecution::stickToTarget)
        .Value("setRotationPoint", &CombatParticleExecution::setRotationPoint)
        .Value("tieToMe", &CombatParticleExecution::tieToMe)
        .Value("waitTwoFramesBeforePlay", &CombatParticleExecution::waitTwoFramesBeforePlay);
    Fields<CombatParticlePlayExecution>(registry, "CombatParticlePlayExecution")
        .Execution()
        .Ref("particleSystem", &CombatParticlePlayExecution::particleSystem);
    Fields<CombatProjectileBulletVisualParticleLayerSetter>(registry,
                                                            "CombatProjectileBulletVisualParticleLayerSetter")
        .Execution()
        .Ref("combatEntityGetter", &CombatProjectileBulletVisualParticleLayerSetter::combatEntityGetter)
        .Value("neededOrder", &CombatProjectileBulletVisualParticleLayerSetter::neededOrder);
    Fields<CombatAnimatorInstanceGetter>(registry, "CombatAnimatorInstanceGetter")
        .Component()
        .Ref("_animator", &CombatAnimatorInstanceGetter::_animator);
    Fields<CombatCameraSetSizeExecution>(registry, "CombatCameraSetSizeExecution")
        .Execution()
        .Value("newSize", &CombatCameraSetSizeExecution::newSize)
        .Value("setSizeSpeed", &CombatCameraSetSizeExecution::setSizeSpeed);
    Fields<CombatPlayAnimationExecution>(registry, "CombatPlayAnimationExecution")
        .Execution()
        .Ref("_animatorGetter", &CombatPlayAnimationExecution::_animatorGetter)
        .Value("stateName", &CombatPlayAnimationExecution::stateName);
    Fields<CombatPlayerAnimationExecution>(registry, "CombatPlayerAnimationExecution")
        .Execution()
        .Enum("animationType", &CombatPlayerAnimationExecution::animationType, {0});
    Fields<CombatPlayerAnimatorStopper>(registry, "CombatPlayerAnimatorStopper")
        .Execution()
        .Ref("playerDamagableGetter", &CombatPlayerAnimatorStopper::playerDamagableGetter);
    Fields<CombatPlayerDamageEffectExecution>(registry, "CombatPlayerDamageEffectExecution")
        .Execution()
        .Ref("damageableGetter", &CombatPlayerDamageEffectExecution::damageableGetter)
        .Param("timeParametr", &CombatPlayerDamageEffectExecution::timeParametr);
    Fields<CombatResetTweenersExecution>(registry, "CombatResetTweenersExecution")
        .Execution()
        .Refs("tweeners", &CombatResetTweenersExecution::tweeners);
    Fields<CombatSoundExecution>(registry, "CombatSoundExecution")
        .Execution()
        .Value("soundEventPath", &CombatSoundExecution::soundEventPath)
        .Value("useStartStopSound", &CombatSoundExecution::useStartStopSound)
        .Value("needLoop", &CombatSoundExecution::needLoop)
        .Value("usePlayerTransform", &CombatSoundExecution::usePlayerTransform)
        .Value("useSpecialCharacterParameter", &CombatSoundExecution::useSpecialCharacterParameter)
        .Value("specialCharacterParameter", &CombatSoundExecution::specialCharacterParameter)
        .Enum("stopMode", &CombatSoundExecution::stopMode, {0, 1})
        .Value("playAtPoint", &CombatSoundExecution::playAtPoint)
        .Ref("useTransform", &CombatSoundExecution::useTransform);
    Fields<CombatStartTweenersExecution>(registry, "CombatStartTweenersExecution")
        .Execution()
        .Refs("tweeners", &CombatStartTweenersExecution::tweeners)
        .Refs("customTween", &CombatStartTweenersExecution::customTween)
        .Value("needResetToStart", &CombatStartTweenersExecution::needResetToStart);
    Fields<CombatTapticExecution>(registry, "CombatTapticExecution")
        .Execution()
        .Enum("tapticForce", &CombatTapticExecution::tapticForce, {1, 2, 3});
    Fields<CombatConditionCheckVisibleEntity>(registry, "CombatConditionCheckVisibleEntity")
        .Execution()
        .Value("Visible", &CombatConditionCheckVisibleEntity::Visible)
        .Ref("entity", &CombatConditionCheckVisibleEntity::entity)
        .Ref("boolGetter", &CombatConditionCheckVisibleEntity::boolGetter)
        .Event("OnSuccess", &CombatConditionCheckVisibleEntity::OnSuccess)
        .Event("OnFail", &CombatConditionCheckVisibleEntity::OnFail);
    Fields<CombatConditionCheckVisibleObject>(registry, "CombatConditionCheckVisibleObject")
        .Execution()
        .Ref("combatVisibleObjectHandlerExecution",
             &CombatConditionCheckVisibleObject::combatVisibleObjectHandlerExecution)
        .Condition("condition", &CombatConditionCheckVisibleObject::condition);
    Fields<CombatInGrassDeanonymizerExecution>(registry, "CombatInGrassDeanonymizerExecution")
        .Execution()
        .Ref("damageableGetter", &CombatInGrassDeanonymizerExecution::damageableGetter);
    Fields<CombatObjectVisibleGetter>(registry, "CombatObjectVisibleGetter")
        .Component()
        .Ref("targetSceneObject", &CombatObjectVisibleGetter::targetSceneObject);
    Fields<CombatRemoteSetVisibleExecution>(registry, "CombatRemoteSetVisibleExecution")
        .Execution()
        .Ref("_entityGetter", &CombatRemoteSetVisibleExecution::_entityGetter)
        .Value("executionCombatId", &CombatRemoteSetVisibleExecution::executionCombatId)
        .Value("value", &CombatRemoteSetVisibleExecution::value);
    Fields<CombatSetEnabledComponentExecution>(registry, "CombatSetEnabledComponentExecution")
        .Execution()
        .Ref("target", &CombatSetEnabledComponentExecution::target)
        .Value("enabledValue", &CombatSetEnabledComponentExecution::enabledValue);
    Fields<CombatSetInvisibleLocalExecution>(registry, "CombatSetInvisibleLocalExecution")
        .Execution()
        .Ref("damageaableGetter", &CombatSetInvisibleLocalExecution::damageaableGetter)
        .Value("state", &CombatSetInvisibleLocalExecution::state)
        .Value("invisibleForMe", &CombatSetInvisibleLocalExecution::invisibleForMe);
    Fields<CombatSetVisibleExecution>(registry, "CombatSetVisibleExecution")
        .Execution()
        .Ref("targetObject", &CombatSetVisibleExecution::targetObject)
        .Value("value", &CombatSetVisibleExecution::value)
        .Value("checkByPrevValue", &CombatSetVisibleExecution::checkByPrevValue)
        .Event("OnVisible", &CombatSetVisibleExecution::OnVisible)
        .Event("OnDisappear", &CombatSetVisibleExecution::OnDisappear);
    Fields<CombatStartVisibleHandlerExecution>(registry, "CombatStartVisibleHandlerExecution")
        .Execution()
        .Ref("obj", &CombatStartVisibleHandlerExecution::obj)
        .Value("showOnReset", &CombatStartVisibleHandlerExecution::showOnReset);
    Fields<CombatSwitchVisibleExecution>(registry, "CombatSwitchVisibleExecution")
        .Execution()
        .Ref("targetObject", &CombatSwitchVisibleExecution::targetObject);
    Fields<CombatVisibleObjectHandlerExecution>(registry, "CombatVisibleObjectHandlerExecution")
        .Execution()
        .Ref("obj", &CombatVisibleObjectHandlerExecution::obj)
        .Ref("objectToTurnOn", &CombatVisibleObjectHandlerExecution::objectToTurnOn)
        .Ref("parent", &CombatVisibleObjectHandlerExecution::parent)
        .Value("onActivateAfterExecute", &CombatVisibleObjectHandlerExecution::onActivateAfterExecute)
        .Value("resetParentAfterExecute", &CombatVisibleObjectHandlerExecution::resetParentAfterExecute)
        .Value("dontResetParentOnReset", &CombatVisibleObjectHandlerExecution::dontResetParentOnReset)
        .Value("showOnReset", &CombatVisibleObjectHandlerExecution::showOnReset);
    Fields<PlayerObjectVisibility>(registry, "PlayerObjectVisibility")
        .Ref("mainObject", &PlayerObjectVisibility::mainObject);
    Fields<CombatDrawLineExecution>(registry, "CombatDrawLineExecution")
        .Execution()
        .Ref("_lineRenderer", &CombatDrawLineExecution::_lineRenderer)
        .Ref("startPointGetter", &CombatDrawLineExecution::startPointGetter)
        .Ref("endPointGetter", &CombatDrawLineExecution::endPointGetter);
    Fields<CombatEntityVisualContainerPoolGetter>(registry, "CombatEntityVisualContainerPoolGetter")
        .Component()
        .Value("mainPoolItem", &CombatEntityVisualContainerPoolGetter::mainPoolItem)
        .Value("noMainPoolItem", &CombatEntityVisualContainerPoolGetter::noMainPoolItem);
    Fields<CombatRemoteRendererGetter>(registry, "CombatRemoteRendererGetter")
        .Component()
        .Ref("targetEntity", &CombatRemoteRendererGetter::targetEntity)
        .Ref("entityGetter", &CombatRemoteRendererGetter::entityGetter)
        .Value("targetCombatId", &CombatRemoteRendererGetter::targetCombatId);
    Fields<CombatRendererInstanceGetter>(registry, "CombatRendererInstanceGetter")
        .Component()
        .Ref("renderer", &CombatRendererInstanceGetter::renderer);
    Fields<CombatSetAmmoBarColorExecution>(registry, "CombatSetAmmoBarColorExecution")
        .Execution()
        .Value("needReturnColorOnReset", &CombatSetAmmoBarColorExecution::needReturnColorOnReset)
        .Value("needChangeChargeColor", &CombatSetAmmoBarColorExecution::needChangeChargeColor)
        .Value("colorTo", &CombatSetAmmoBarColorExecution::colorTo)
        .Ref("damageableGetter", &CombatSetAmmoBarColorExecution::damageableGetter);
    Fields<CombatSetMaterialExecution>(registry, "CombatSetMaterialExecution")
        .Execution()
        .Ref("rendererGetter", &CombatSetMaterialExecution::rendererGetter)
        .Custom("materials",
                [](CombatSetMaterialExecution& c, const Engine::Json& j) {
                    c.materials.clear();
                    for (const auto& m : j)
                        c.materials.push_back(Render::MaterialLibrary::Load(m.get<std::string>()));
                })
        .Value("needReturnMaterialOnReset", &CombatSetMaterialExecution::needReturnMaterialOnReset);
    Fields<CombatVisualContainerExcecution>(registry, "CombatVisualContainerExcecution")
        .Execution()
        .Value("needHandleVisible", &CombatVisualContainerExcecution::needHandleVisible)
        .Ref("temmeateVisual", &CombatVisualContainerExcecution::temmeateVisual)
        .Ref("enemyVisual", &CombatVisualContainerExcecution::enemyVisual)
        .Value("useTintedVisualSettings", &CombatVisualContainerExcecution::useTintedVisualSettings)
        .Ref("tintedVisual", &CombatVisualContainerExcecution::tintedVisual);
    Fields<CombatVisualTeamMaterialsExecution>(registry, "CombatVisualTeamMaterialsExecution")
        .Execution()
        .Records(
            "rendererMaterials", &CombatVisualTeamMaterialsExecution::rendererMaterials,
            [] { return TeamMaterialsEntry{}; },
            [](auto& r, const Engine::Json& j) {
                if (j.contains("renderer")) r.Ref(j.at("renderer"), &TeamMaterialsEntry::renderer);
                r.Record().temmeateMaterial =
                    Render::MaterialLibrary::Load(j.value("temmeateMaterial", std::string()));
                r.Record().enemyMaterial =
                    Render::MaterialLibrary::Load(j.value("enemyMaterial", std::string()));
            });
    Fields<CombatAboveHeadEffectMarksV2ExcecutionController>(
        registry, "CombatAboveHeadEffectMarksV2ExcecutionController")
        .Pointer("aboveHeadUiContainer",
                 &CombatAboveHeadEffectMarksV2ExcecutionController::aboveHeadUiContainer)
        .Value("needUpdateTableAfterEvent",
               &CombatAboveHeadEffectMarksV2ExcecutionController::needUpdateTableAfterEvent)
        .Ref("widgetLayout", &CombatAboveHeadEffectMarksV2ExcecutionController::widgetLayout)
        .Records(
            "effectMarkEvents", &CombatAboveHeadEffectMarksV2ExcecutionController::effectMarkEvents,
            [] { return EffectMarkUIEvents{}; },
            [](auto& r, const Engine::Json& j) {
                r.Record().markType = j.value("markType", std::string());
                if (j.contains("handler")) r.Ref(j.at("handler"), &EffectMarkUIEvents::handler);
            });
    CombatProgressBar::BindFields(Fields<CombatAboveHeadProgressBar>(registry, "CombatAboveHeadProgressBar"))
        .Value("barID", &CombatAboveHeadProgressBar::barID);
    Fields<CombatEffectMarkUIHandler>(registry, "CombatEffectMarkUIHandler")
        .Component()
        .Event("onAddedEventExecution", &CombatEffectMarkUIHandler::onAddedEventExecution)
        .Event("onRemovedEventExecution", &CombatEffectMarkUIHandler::onRemovedEventExecution)
        .Event("combatEventExecution", &CombatEffectMarkUIHandler::combatEventExecution)
        .Value("reactForOnlyMarkOwner", &CombatEffectMarkUIHandler::reactForOnlyMarkOwner);
    Fields<CombatKillShotBarExecution>(registry, "CombatKillShotBarExecution")
        .Execution()
        .Ref("floatingParameter", &CombatKillShotBarExecution::floatingParameter)
        .Ref("_targetGetter", &CombatKillShotBarExecution::_targetGetter)
        .Value("timeForStopCarret", &CombatKillShotBarExecution::timeForStopCarret)
        .Event("onTargetChanged", &CombatKillShotBarExecution::onTargetChanged);
    Fields<CombatKillShotStopCarretExecution>(registry, "CombatKillShotStopCarretExecution")
        .Execution()
        .Ref("_barExecution", &CombatKillShotStopCarretExecution::_barExecution);
    Fields<CombatProgressBarExecution>(registry, "CombatProgressBarExecution")
        .Execution()
        .Ref("progressBar", &CombatProgressBarExecution::progressBar)
        .Param("value", &CombatProgressBarExecution::value)
        .Param("maxValue", &CombatProgressBarExecution::maxValue);
    CombatProgressBar::BindFields(Fields<CombatUIProgressBar>(registry, "CombatUIProgressBar"))
        .Ref("foregroundBar", &CombatUIProgressBar::foregroundBar)
        .Ref("backgroundBar", &CombatUIProgressBar::backgroundBar)
        .Event("onValueChanged", &CombatUIProgressBar::onValueChanged);
}

}  // namespace Bootstrap
