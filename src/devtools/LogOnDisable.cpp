/*
 * Builds the error line from the object's name and kSuffix: an object named Door gives a line
 * starting "Door -> disabled."
 */
#include "devtools/LogOnDisable.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace Quillory {

void LogOnDisable::Register(Engine::ComponentRegistry& registry) { registry.Register<LogOnDisable>("LogOnDisable"); }

void LogOnDisable::OnDisable() { Engine::Debug::LogError(gameObject()->name() + kSuffix); }

}  // namespace Quillory
