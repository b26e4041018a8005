/*
 * Only registers the component under its name, as it adds nothing to Behaviour.
 */
#include "devtools/DevConsoleAbilitiesUI.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory {

void DevConsoleAbilitiesUI::Register(Engine::ComponentRegistry& registry) { registry.Register<DevConsoleAbilitiesUI>("DevConsoleAbilitiesUI"); }

}  // namespace Quillory
