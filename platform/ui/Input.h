#pragma once
#include "platform/input/Input.h"

namespace Gui {

// The toolkit reads the world's one input adapter.
using Platform::Input;
using Platform::KeyCode;
using Platform::Touch;
using Platform::TouchPhase;

}  // namespace Gui
