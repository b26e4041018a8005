#pragma once
#include "net/storage/StoragerObjectProperty.h"

namespace Quillory {

// An object in the encrypted store, through the engine's JSON utility (the same JSON here).
template <class T>
class StoragerSerializedObject : public StoragerObjectProperty<T> {
public:
    using StoragerObjectProperty<T>::StoragerObjectProperty;
};

}  // namespace Quillory
