#pragma once
#include "devtools/DevConsoleParamEditor.h"

namespace Quillory {

// The developer console's control of a parameter with named values: the console's layout places it; it has no behaviour
// of its own.
class DevConsoleEnumParamButton : public DevConsoleParamEditor {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory
