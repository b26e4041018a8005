#pragma once
#include "platform/engine/Behaviour.h"

namespace Quillory::UI {

// One cell of a wrap-grid row.
template <class T>
class DynamicWrapGridCell : public Engine::Behaviour {
public:
    virtual void UpdateContent(const T& entry) = 0;
};

}  // namespace Quillory::UI
