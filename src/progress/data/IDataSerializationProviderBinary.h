/*
 * Splits byte serialisation in two: the typed templates convert between object and JSON tree, and
 * the virtual forms, left to the implementation, convert between tree and bytes.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "progress/data/IDataSerializationProvider.h"

namespace DataSystem {

using Bytes = std::vector<uint8_t>;

// Objects to the UTF-8 bytes of their JSON text and back.
class IDataSerializationProviderBinary : public virtual IDataSerializationProvider {
public:
    virtual std::optional<Bytes> SerializeBytes(const Engine::Json& value) = 0;
    virtual std::optional<Engine::Json> Deserialize(const std::optional<Bytes>& bytes) = 0;

    template <NotJsonTree T>
    std::optional<Bytes> SerializeBytes(const T& value) {
        auto tree = ToTree(value);
        // A failed tree conversion ends here with none; otherwise the tree goes to the virtual
        // form, as the constraint shuts this template to trees.
        return tree ? SerializeBytes(*tree) : std::nullopt;
    }
    template <class T>
    std::optional<T> Deserialize(const std::optional<Bytes>& bytes) {
        return FromTree<T>(Deserialize(bytes));
    }
};

}  // namespace DataSystem
