#pragma once
#include "net/storage/CachedPropertyWithKeyBase.h"

namespace Quillory {

// The cached properties kept in the encrypted store (PrefsStorage).
template <class T>
class StoragerCachedPropertyBase : public CachedPropertyWithKeyBase<T> {
public:
    using CachedPropertyWithKeyBase<T>::CachedPropertyWithKeyBase;
};

}  // namespace Quillory
