/*
 * Registers the component under its class name, with the animator as a reference to another
 * component.
 */
#include "ui/effects/PlayAnimationOnEnable.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory::UI {

void PlayAnimationOnEnable::Register(Engine::ComponentRegistry& registry) {
    registry.Register<PlayAnimationOnEnable>("PlayAnimationOnEnable")
        .Reference("animator", &PlayAnimationOnEnable::animator);
}

}  // namespace Quillory::UI
