#pragma once
#include <optional>
#include <string>

namespace Quillory {

// Turns values of T into text and back; nothing for text that does not read as a T.
template <class T>
class ISerializationProvider {
public:
    virtual ~ISerializationProvider() = default;
    virtual std::string Serialize(const T& value) = 0;
    virtual std::optional<T> Deserialize(const std::string& text) = 0;
};

}  // namespace Quillory
