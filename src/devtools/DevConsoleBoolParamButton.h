#pragma once
#include "devtools/DevConsoleParamEditor.h"

namespace Quillory {

// The developer console's control of an on/off parameter: the console's layout places it; it has no behaviour
// of its own.
class DevConsoleBoolParamButton : public DevConsoleParamEditor {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory
