#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

namespace Engine {
using Json = nlohmann::ordered_json;
}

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
