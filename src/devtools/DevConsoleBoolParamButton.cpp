/*
 * Only registers this control under its name, through the shared RegisterParam helper.
 */
#include "devtools/DevConsoleBoolParamButton.h"

namespace Quillory {

void DevConsoleBoolParamButton::Register(Engine::ComponentRegistry& registry) { RegisterParam<DevConsoleBoolParamButton>(registry, "DevConsoleBoolParamButton"); }

}  // namespace Quillory
