#pragma once
#include "platform/engine/Behaviour.h"

namespace Quillory::UI {

// Marks an object; no behaviour.
class SubstrateController : public Engine::Behaviour {};

}  // namespace Quillory::UI
