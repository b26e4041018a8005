/*
 * Hands one component registry to the static Register of each scene class in turn, so that each
 * class decides the name it is known by. A scene class added here needs its header included and
 * its own call in RegisterTypes.
 */
#include "core/scene/CoreSceneModule.h"

#include "core/scene/DeactivateSelf.h"
#include "core/scene/FirstSceneController.h"
#include "core/scene/Loader.h"
#include "core/scene/LoadingContainer.h"
#include "core/scene/ObjectActivator.h"
#include "core/scene/SampleIdentifierComponent.h"
#include "core/scene/SceneLoader.h"
#include "core/scene/TransformReseter.h"
#include "core/scene/TransformSync.h"

namespace Core {

void CoreSceneModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    SceneLoader::Register(registry);
    LoadingContainer::Register(registry);
    Loader::Register(registry);
    DeactivateSelf::Register(registry);
    ObjectActivator::Register(registry);
    SampleIdentifierComponent::Register(registry);
    TransformReseter::Register(registry);
    TransformSync::Register(registry);
    FirstSceneController::Register(registry);
}

}  // namespace Core
