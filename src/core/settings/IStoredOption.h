#pragma once
#include <string>

namespace Core {

// A player option kept on the device under a key, with its default; the storage layer supplies
// the implementation (its stored typed values).
template <class T>
class IStoredOption {
public:
    virtual ~IStoredOption() = default;
    virtual const std::string& Key() const = 0;
    virtual const T& DefaultValue() const = 0;
    virtual const T& Value() = 0;
    virtual void SetValue(T value) = 0;
    // Drops a cached value so the next read comes from the store (no-op for an uncached option).
    virtual void Reload() {}
};

}  // namespace Core
