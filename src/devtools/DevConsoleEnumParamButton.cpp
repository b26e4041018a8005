/*
 * Registers this control through the inherited helper, which also binds its `paramName` field.
 */
#include "devtools/DevConsoleEnumParamButton.h"

namespace Quillory {

void DevConsoleEnumParamButton::Register(Engine::ComponentRegistry& registry) { RegisterParam<DevConsoleEnumParamButton>(registry, "DevConsoleEnumParamButton"); }

}  // namespace Quillory
