/*
 * Adds a preference key to the lazily read, written-through value; derived classes reach it
 * through PrefsKey when they read and write.
 */
#pragma once
#include <string>

#include "net/storage/CachedProperty.h"

namespace Quillory {

template <class T>
class CachedPropertyWithKeyBase : public CachedProperty<T> {
public:
    explicit CachedPropertyWithKeyBase(std::string prefsKey) : prefsKey_(std::move(prefsKey)) {}
    const std::string& PrefsKey() const { return prefsKey_; }

private:
    std::string prefsKey_;
};

}  // namespace Quillory
