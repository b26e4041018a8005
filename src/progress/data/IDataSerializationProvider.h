#pragma once
#include <optional>
#include <type_traits>

#include "platform/engine/Json.h"
#include "platform/engine/JsonConversion.h"

namespace DataSystem {

// The common base of the data layer's serialisers; callers cast it to the interface they need.
class IDataSerializationProvider {
public:
    virtual ~IDataSerializationProvider() = default;

protected:
    template <class E>
    static void LogFailure(const E& e) {
        Engine::JsonConversion::LogFailure(e);
    }
    // A value's tree through its to_json; a failure is logged and gives none.
    template <class T>
    static std::optional<Engine::Json> ToTree(const T& value) {
        return Engine::JsonConversion::ToTree(value);
    }
    // A tree read into a T through its from_json; a failure is logged and gives none.
    template <class T>
    static std::optional<T> FromTree(const std::optional<Engine::Json>& tree) {
        return Engine::JsonConversion::FromTree<T>(tree);
    }
};

template <class T>
concept NotJsonTree = !std::is_same_v<std::remove_cvref_t<T>, Engine::Json>;

}  // namespace DataSystem
