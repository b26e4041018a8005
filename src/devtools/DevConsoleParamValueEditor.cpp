/*
 * Registers the value control with its `paramName` through the base class's helper.
 */
#include "devtools/DevConsoleParamValueEditor.h"

namespace Quillory {

void DevConsoleParamValueEditor::Register(Engine::ComponentRegistry& registry) { RegisterParam<DevConsoleParamValueEditor>(registry, "DevConsoleParamValueEditor"); }

}  // namespace Quillory
