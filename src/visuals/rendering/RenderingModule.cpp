/*
 * Connects the rendering components to the engine in two separate steps. RegisterTypes hands the
 * registry to each component class, which describes its own name and fields there. Wire starts the
 * shader warm-up through a local helper. The module keeps no state of its own; the guard against a
 * repeated warm-up lives with ShadersWarmup.
 */
#include "visuals/rendering/RenderingModule.h"

#include "visuals/rendering/ShadersWarmup.h"
#include "platform/engine/World.h"

#include "visuals/rendering/BloomQuad.h"
#include "visuals/rendering/BloomRenderController.h"
#include "visuals/rendering/CameraBloomController.h"
#include "visuals/rendering/CameraFacingBillboardWithFreezeAxis.h"
#include "visuals/rendering/CameraReplaceShader.h"
#include "visuals/rendering/CameraScaler.h"
#include "visuals/rendering/CameraSync.h"
#include "visuals/rendering/ChangeScaleAfterAnimation.h"
#include "visuals/rendering/ChangeTextureByAnimEvent.h"
#include "visuals/rendering/CircleDrawer.h"
#include "visuals/rendering/CloudsGenerator.h"
#include "visuals/rendering/CommandBufferGrass.h"
#include "visuals/rendering/FloorAnimatedPointer.h"
#include "visuals/rendering/FreezeRotation.h"
#include "visuals/rendering/GroundHighlightController.h"
#include "visuals/rendering/GroundHighlightGenerator.h"
#include "visuals/rendering/LightController.h"
#include "visuals/rendering/LightmapExclude.h"
#include "visuals/rendering/LightmapManager.h"
#include "visuals/rendering/LightmapTarget.h"
#include "visuals/rendering/LookAtCameraSwfConstraint.h"
#include "visuals/rendering/MessageReciever.h"
#include "visuals/rendering/MessageSender.h"
#include "visuals/rendering/ParallaxController.h"
#include "visuals/rendering/RestartParticleWhenEnabled.h"
#include "visuals/rendering/RotationLock.h"
#include "visuals/rendering/RotatorToCamera.h"
#include "visuals/rendering/Rotator_FXFARE.h"
#include "visuals/rendering/ShadowsManager.h"
#include "visuals/rendering/TrailRendererCutter.h"
#include "visuals/rendering/TreeController.h"
#include "visuals/rendering/UVAnimationMover_FXFARE.h"
#include "visuals/rendering/ZTMB_Splitter.h"
#include "visuals/rendering/ZTMB_Static.h"

namespace Quillory {

// A new component needs both its header above and a line here, or this module will not make it
// known to the registry. The names and fields that templates refer to are set inside each class's
// Register, so renaming one is done there and not in this list.
void RenderingModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    BloomQuad::Register(registry);
    BloomRenderController::Register(registry);
    CameraBloomController::Register(registry);
    CameraFacingBillboardWithFreezeAxis::Register(registry);
    CameraReplaceShader::Register(registry);
    CameraScaler::Register(registry);
    CameraSync::Register(registry);
    ChangeScaleAfterAnimation::Register(registry);
    ChangeTextureByAnimEvent::Register(registry);
    CircleDrawer::Register(registry);
    CloudsGenerator::Register(registry);
    CommandBufferGrass::Register(registry);
    FloorAnimatedPointer::Register(registry);
    FreezeRotation::Register(registry);
    GroundHighlightController::Register(registry);
    GroundHighlightGenerator::Register(registry);
    LightController::Register(registry);
    LightmapExclude::Register(registry);
    LightmapManager::Register(registry);
    LightmapTarget::Register(registry);
    LookAtCameraSwfConstraint::Register(registry);
    MessageReciever::Register(registry);
    MessageSender::Register(registry);
    ParallaxController::Register(registry);
    RestartParticleWhenEnabled::Register(registry);
    RotationLock::Register(registry);
    RotatorToCamera::Register(registry);
    Rotator_FXFARE::Register(registry);
    ShadowsManager::Register(registry);
    TrailRendererCutter::Register(registry);
    TreeController::Register(registry);
    UVAnimationMover_FXFARE::Register(registry);
    // These two live in another namespace, so they need the full qualification.
    Fieldhaven::Brackwise::TechArt::ZTMB_Splitter::Register(registry);
    Fieldhaven::Brackwise::TechArt::ZTMB_Static::Register(registry);
}

namespace {

// Calling this again in the same world does nothing, because the warm-up returns early once its
// ran flag is set.
void WireRendering() { Quillory::ShadersWarmup::StartupShadersWarmup(); }

}  // namespace

// The world argument is left unnamed because it is not used. The warm-up looks up World::Current()
// itself, so the world meant here has to be the current one when this is called.
void RenderingModule::Wire(Engine::World&) {
    WireRendering();
}

}  // namespace Quillory
