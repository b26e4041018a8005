#include "visuals/VisualsModule.h"

#include "visuals/AboveHeadUIController.h"
#include "visuals/BulletSingleVisualSettings.h"
#include "visuals/BulletVisualSettings.h"
#include "visuals/DamageEffectController.h"
#include "visuals/EffectsShower.h"
#include "visuals/InGameCombinedEffect.h"
#include "visuals/InGameEffect.h"
#include "visuals/InGameParticleEffect.h"
#include "visuals/InGameSwfEffect.h"
#include "visuals/ParticleBulletVisualSettings.h"
#include "visuals/ParticleContainer.h"
#include "visuals/ParticlePlayerEffect.h"
#include "visuals/ParticlePlayerEffectContainer.h"
#include "visuals/ParticlePlayerVariantEffect.h"
#include "visuals/ParticlePoolAutoReturn.h"
#include "visuals/ParticlesManager.h"
#include "visuals/PlayerCommonView.h"
#include "visuals/PlayerEffectsShower.h"
#include "visuals/PlayerFloorCursor.h"
#include "visuals/PlayerOwnEffects.h"
#include "visuals/CanShowPlayerGameObject.h"
#include "visuals/CanShowPlayerParticle.h"
#include "visuals/CharacterTargetCircle.h"
#include "visuals/CharacterViewSortController.h"
#include "visuals/CharacterViewSortManager.h"
#include "visuals/DamagePopup.h"
#include "visuals/DamagePopupController.h"
#include "visuals/PlayerGrassVisualController.h"
#include "visuals/Rotator.h"
#include "visuals/SkinLinks.h"

namespace Quillory {

void VisualsModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    SkinLinks::Register(registry);
    AboveHeadUIController::Register(registry);
    DamagePopup::Register(registry);
    DamagePopupController::Register(registry);
    CharacterTargetCircle::Register(registry);
    CharacterViewSortController::Register(registry);
    CharacterViewSortManager::Register(registry);
    PlayerGrassVisualController::Register(registry);
    CharacterVisualManager::CanShowPlayerGameObject::Register(registry);
    CharacterVisualManager::CanShowPlayerParticle::Register(registry);
    Rotator::Register(registry);
    BulletSingleVisualSettings::Register(registry);
    BulletVisualSettings::Register(registry);
    DamageEffectController::Register(registry);
    EffectsShower::Register(registry);
    InGameCombinedEffect::Register(registry);
    InGameEffect::Register(registry);
    InGameParticleEffect::Register(registry);
    InGameSwfEffect::Register(registry);
    ParticleBulletVisualSettings::Register(registry);
    ParticleContainer::Register(registry);
    ParticlePlayerEffect::Register(registry);
    ParticlePlayerEffectContainer::Register(registry);
    ParticlePlayerVariantEffect::Register(registry);
    ParticlePoolAutoReturn::Register(registry);
    ParticlesManager::Register(registry);
    PlayerCommonView::Register(registry);
    PlayerEffectsShower::Register(registry);
    PlayerFloorCursor::Register(registry);
    PlayerSpecificEffects::Register(registry);
}

}  // namespace Quillory
