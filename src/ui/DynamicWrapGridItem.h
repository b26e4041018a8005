#pragma once
#include <cstdint>

#include "platform/engine/Behaviour.h"

namespace Quillory::UI {

// One pooled view of a wrap grid; wrapIndex is the entry it shows.
template <class T>
class DynamicWrapGridItem : public Engine::Behaviour {
public:
    int32_t wrapIndex = 0;
    virtual void UpdateContent(const T& entry) = 0;
};

}  // namespace Quillory::UI
