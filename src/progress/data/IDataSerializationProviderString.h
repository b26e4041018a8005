#pragma once
#include <optional>
#include <string>

#include "progress/data/IDataSerializationProvider.h"

namespace DataSystem {

// Objects to JSON text and back. The untyped forms work on the JSON tree, which stands for an
// object of a type chosen at run time.
class IDataSerializationProviderString : public virtual IDataSerializationProvider {
public:
    // The empty text on failure.
    virtual std::string Serialize(const Engine::Json& value) = 0;
    // None for none or empty text, and on failure.
    virtual std::optional<Engine::Json> Deserialize(const std::optional<std::string>& text) = 0;

    template <NotJsonTree T>
    std::string Serialize(const T& value) {
        auto tree = ToTree(value);
        return tree ? Serialize(*tree) : std::string();
    }
    template <class T>
    std::optional<T> Deserialize(const std::optional<std::string>& text) {
        return FromTree<T>(Deserialize(text));
    }
};

}  // namespace DataSystem
