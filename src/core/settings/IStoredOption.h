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
};

}  // namespace Core
