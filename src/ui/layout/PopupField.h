#pragma once
#include "platform/engine/Behaviour.h"

namespace Quillory::UI {

// A marker that scenes carry; no behaviour.
class PopupField : public Engine::Behaviour {};

}  // namespace Quillory::UI
