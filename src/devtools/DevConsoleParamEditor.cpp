/*
 * Registers the base control itself through the helper that its subclasses share.
 */
#include "devtools/DevConsoleParamEditor.h"

namespace Quillory {

void DevConsoleParamEditor::Register(Engine::ComponentRegistry& registry) { RegisterParam<DevConsoleParamEditor>(registry, "DevConsoleParamEditor"); }

}  // namespace Quillory
