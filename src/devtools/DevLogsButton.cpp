/*
 * Registers the button's type by name, so templates can refer to it.
 */
#include "devtools/DevLogsButton.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory {

void DevLogsButton::Register(Engine::ComponentRegistry& registry) { registry.Register<DevLogsButton>("DevLogsButton"); }

}  // namespace Quillory
