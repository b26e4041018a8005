#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/Shader.h"

namespace Render {

// Named property values by property identifier; also the storage of a material's properties.
// Integers are kept as floats, colours as vectors, textures by asset name. A material has a handful
// of each, so they sit in id-ordered lists: one or two cache lines to read, no node per value.
class MaterialPropertyBlock {
public:
    void SetFloat(int32_t id, float v) { Put(floats_, id, v); }
    void SetFloat(std::string_view name, float v) { SetFloat(Shader::PropertyToID(name), v); }
    void SetInt(int32_t id, int32_t v) { SetFloat(id, static_cast<float>(v)); }
    void SetInt(std::string_view name, int32_t v) { SetInt(Shader::PropertyToID(name), v); }
    void SetVector(int32_t id, const glm::vec4& v) { Put(vectors_, id, v); }
    void SetVector(std::string_view name, const glm::vec4& v) { SetVector(Shader::PropertyToID(name), v); }
    void SetColor(int32_t id, const Color& c) { SetVector(id, c.ToVector()); }
    void SetColor(std::string_view name, const Color& c) { SetColor(Shader::PropertyToID(name), c); }
    void SetTexture(int32_t id, std::string texture) { Put(textures_, id, std::move(texture)); }
    void SetTexture(std::string_view name, std::string texture) { SetTexture(Shader::PropertyToID(name), std::move(texture)); }

    // Missing values read as zero (or an empty texture name).
    float GetFloat(int32_t id) const;
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    int32_t GetInt(int32_t id) const { return static_cast<int32_t>(GetFloat(id)); }
    int32_t GetInt(std::string_view name) const { return GetInt(Shader::PropertyToID(name)); }
    glm::vec4 GetVector(int32_t id) const;
    glm::vec4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
    Color GetColor(int32_t id) const { return Color::FromVector(GetVector(id)); }
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    std::string GetTexture(int32_t id) const;
    std::string GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }

    bool HasFloat(int32_t id) const { return Find(floats_, id) != nullptr; }
    bool HasVector(int32_t id) const { return Find(vectors_, id) != nullptr; }
    bool HasTexture(int32_t id) const { return Find(textures_, id) != nullptr; }
    bool Has(int32_t id) const { return HasFloat(id) || HasVector(id) || HasTexture(id); }
    bool isEmpty() const { return floats_.empty() && vectors_.empty() && textures_.empty(); }
    void Clear();

    // Equal when both hold the same ids with the same values: the lists are kept in id order.
    bool operator==(const MaterialPropertyBlock&) const = default;

private:
    template <class V>
    using Entries = std::vector<std::pair<int32_t, V>>;

    // Where id sits in its list, or would go: a walk from the front, as a list holds a handful.
    template <class E>
    static auto At(E& entries, int32_t id) {
        auto it = entries.begin();
        while (it != entries.end() && it->first < id) ++it;
        return it;
    }

    template <class V>
    static const V* Find(const Entries<V>& entries, int32_t id) {
        auto it = At(entries, id);
        return it != entries.end() && it->first == id ? &it->second : nullptr;
    }

    template <class V, class A>
    static void Put(Entries<V>& entries, int32_t id, A&& v) {
        auto it = At(entries, id);
        if (it != entries.end() && it->first == id) {
            it->second = std::forward<A>(v);
        } else {
            entries.emplace(it, id, std::forward<A>(v));
        }
    }

    Entries<float> floats_;
    Entries<glm::vec4> vectors_;
    Entries<std::string> textures_;
};

}  // namespace Render
