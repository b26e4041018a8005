/*
 * Hides the object it sits on as it awakes, unless verbose logging is on, and registers the
 * component under its class name.
 */
#include "devtools/DevConsoleButton.h"

#include "core/settings/Defs.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace Quillory {

void DevConsoleButton::Register(Engine::ComponentRegistry& registry) { registry.Register<DevConsoleButton>("DevConsoleButton"); }

void DevConsoleButton::Awake() {
    if (!Core::Defs::IsVerboseLogging) gameObject()->SetActive(false);
}

}  // namespace Quillory
