#pragma once
#include <exception>
#include <optional>
#include <type_traits>

#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"

namespace DataSystem {

// The common base of the data layer's serialisers; callers cast it to the interface they need.
class IDataSerializationProvider {
public:
    virtual ~IDataSerializationProvider() = default;

protected:
    static void LogFailure(const std::exception& e) {
        Engine::Debug::LogError("deserialozation fail, message below");
        Engine::Debug::LogException(e);
    }
    static void LogFailure(std::exception_ptr e) {
        Engine::Debug::LogError("deserialozation fail, message below");
        Engine::Debug::LogException(e);
    }
    // A value's tree through its to_json; a failure is logged and gives none.
    template <class T>
    static std::optional<Engine::Json> ToTree(const T& value) {
        try {
            return Engine::Json(value);
        } catch (const std::exception& e) {
            LogFailure(e);
            return std::nullopt;
        }
    }
    // A tree read into a T through its from_json; a failure is logged and gives none.
    template <class T>
    static std::optional<T> FromTree(const std::optional<Engine::Json>& tree) {
        if (!tree) return std::nullopt;
        try {
            return tree->template get<T>();
        } catch (const std::exception& e) {
            LogFailure(e);
            return std::nullopt;
        }
    }
};

template <class T>
concept NotJsonTree = !std::is_same_v<std::remove_cvref_t<T>, Engine::Json>;

}  // namespace DataSystem
