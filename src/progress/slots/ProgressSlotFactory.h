#pragma once
#include <memory>

#include "progress/slots/base/ProgressSlotId.h"
#include "progress/slots/base/Slot.h"

namespace Quillory {

// The slot classes with a content model of their own, created and loaded; none for an id whose
// slot keeps its tree as it is.
class ProgressSlotFactory {
public:
    static std::unique_ptr<Slot> Create(ProgressSlotId id);
};

}  // namespace Quillory
