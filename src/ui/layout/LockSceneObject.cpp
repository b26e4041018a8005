/*
 * Registers LockSceneObject under its class name, with no fields or references bound.
 */
#include "ui/layout/LockSceneObject.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory::UI {

void LockSceneObject::Register(Engine::ComponentRegistry& registry) {
    registry.Register<LockSceneObject>("LockSceneObject");
}

}  // namespace Quillory::UI
