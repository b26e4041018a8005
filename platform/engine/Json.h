#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/engine/NumberConvert.h"

namespace Engine {
using Json = nlohmann::ordered_json;
}

namespace nlohmann {
// Numbers read into arithmetic types (every get<int>(), value(key, 0.0f), member and element) keep
// their value or throw: a plain cast of 1e21 or 3e9 to an int is undefined behaviour or garbage.
// Integer targets take whole numbers within range, floating targets finite numbers within range.
template <class T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
struct adl_serializer<T, void> {
    template <class BasicJsonType, class U>
    static auto to_json(BasicJsonType& j, U&& v) -> decltype(::nlohmann::to_json(j, std::forward<U>(v))) {
        return ::nlohmann::to_json(j, std::forward<U>(v));
    }
    template <class BasicJsonType>
    static void from_json(const BasicJsonType& j, T& v) {
        std::optional<T> r;
        // Unsigned first: the library answers the signed pointer for unsigned numbers too.
        if (const auto* u = j.template get_ptr<const typename BasicJsonType::number_unsigned_t*>()) {
            r = Engine::ExactNumberCast<T>(*u);
        } else if (const auto* i = j.template get_ptr<const typename BasicJsonType::number_integer_t*>()) {
            r = Engine::ExactNumberCast<T>(*i);
        } else if (const auto* f = j.template get_ptr<const typename BasicJsonType::number_float_t*>()) {
            r = Engine::ExactNumberCast<T>(*f);
        } else {
            ::nlohmann::from_json(j, v);  // not a number: the library's own rules
            return;
        }
        if (!r) {
            throw std::out_of_range("The JSON number " + j.dump() +
                                    (std::is_integral_v<T> ? " is not a whole number within the range of the target type."
                                                           : " is not a finite number within the range of the target type."));
        }
        v = *r;
    }
};
}  // namespace nlohmann

namespace Engine {
// An integer JSON number, signed or unsigned, as I when it fits; nothing for any other value. The
// library's is_number_integer() is true for unsigned numbers too, which get<int64_t>() refuses
// above INT64_MAX.
template <class I>
std::optional<I> IntegerOf(const Json& j) {
    if (j.is_number_unsigned()) return CheckedIntegerCast<I>(j.get<uint64_t>());
    if (j.is_number_integer()) return CheckedIntegerCast<I>(j.get<int64_t>());
    return std::nullopt;
}
}  // namespace Engine

// Vectors as arrays [x, y, z] or objects {"x":..}, quaternions as [x, y, z, w].
namespace nlohmann {
template <glm::length_t L, typename T, glm::qualifier Q>
struct adl_serializer<glm::vec<L, T, Q>> {
    static void to_json(ordered_json& j, const glm::vec<L, T, Q>& v) {
        j = ordered_json::array();
        for (glm::length_t i = 0; i < L; ++i) j.push_back(v[i]);
    }
    static void from_json(const ordered_json& j, glm::vec<L, T, Q>& v) {
        static const char* names[] = {"x", "y", "z", "w"};
        for (glm::length_t i = 0; i < L; ++i) {
            if (j.is_array()) {
                v[i] = j.at(static_cast<size_t>(i)).template get<T>();
            } else {
                v[i] = j.value(names[i], T{});
            }
        }
    }
};
template <typename T, glm::qualifier Q>
struct adl_serializer<glm::qua<T, Q>> {
    static void to_json(ordered_json& j, const glm::qua<T, Q>& q) { j = ordered_json::array({q.x, q.y, q.z, q.w}); }
    static void from_json(const ordered_json& j, glm::qua<T, Q>& q) {
        q = glm::qua<T, Q>(j.at(3).template get<T>(), j.at(0).template get<T>(), j.at(1).template get<T>(),
                           j.at(2).template get<T>());
    }
};
}  // namespace nlohmann
