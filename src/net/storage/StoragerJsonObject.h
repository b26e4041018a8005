#pragma once
#include "net/storage/StoragerObjectProperty.h"

namespace Quillory {

// An object in the encrypted store, through the general JSON reader.
template <class T>
class StoragerJsonObject : public StoragerObjectProperty<T> {
public:
    using StoragerObjectProperty<T>::StoragerObjectProperty;
};

}  // namespace Quillory
