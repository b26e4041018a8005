#pragma once
#include "platform/engine/Behaviour.h"

namespace Quillory::UI {

// Marks one segment object of a segmented indicator.
class ProgressIndicationsSegment : public Engine::Behaviour {};

}  // namespace Quillory::UI
