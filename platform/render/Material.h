/*
 * Combines a MaterialPropertyBlock with the shader name, keywords and draw settings of one
 * material. The typed accessors are templates that pass their key on to the block, which takes
 * either an identifier or a name; a name is resolved through Shader::PropertyToID on every call.
 * Reading an absent property gives zero or an empty string, so HasProperty is the way to tell it
 * from a stored zero.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/engine/Json.h"
#include "platform/render/MaterialPropertyBlock.h"

namespace Render {

// A material's state: shader name, properties (declared by its asset or set since), keywords.
// Shared between renderers through shared_ptr; a renderer's own copy is made by Renderer::material.
class Material {
public:
    explicit Material(std::string shaderName = "Standard") : shaderName_(std::move(shaderName)) {}
    // A copy has its own properties and keywords, so changing it leaves the source as it was.
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& shaderName() const { return shaderName_; }
    void SetShaderName(std::string s) { shaderName_ = std::move(s); }
    // Also -1 when the material's document gives no queue.
    int32_t renderQueue = -1;
    bool enableInstancing = false;

    bool HasProperty(int32_t id) const { return properties_.Has(id); }
    bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }
    // Writes made through this reference reach everyone who shares the material.
    MaterialPropertyBlock& properties() { return properties_; }
    const MaterialPropertyBlock& properties() const { return properties_; }

    // The key is deduced by value: a string literal arrives as a pointer and picks the block's
    // string_view overload.
    template <class K>
    void SetFloat(K key, float v) { properties_.SetFloat(key, v); }
    template <class K>
    float GetFloat(K key) const { return properties_.GetFloat(key); }
    // Integers share the floats' list, so SetInt and SetFloat under one key replace each other,
    // and large values are rounded: 16777217 reads back as 16777216.
    template <class K>
    void SetInt(K key, int32_t v) { properties_.SetInt(key, v); }
    template <class K>
    int32_t GetInt(K key) const { return properties_.GetInt(key); }
    template <class K>
    void SetVector(K key, const glm::vec4& v) { properties_.SetVector(key, v); }
    template <class K>
    glm::vec4 GetVector(K key) const { return properties_.GetVector(key); }
    // Stored as a vector under the same key, so GetVector sees it too.
    template <class K>
    void SetColor(K key, const Color& c) { properties_.SetColor(key, c); }
    template <class K>
    Color GetColor(K key) const { return properties_.GetColor(key); }
    template <class K>
    void SetTexture(K key, std::string texture) { properties_.SetTexture(key, std::move(texture)); }
    template <class K>
    std::string GetTexture(K key) const { return properties_.GetTexture(key); }

    // "_Color" and "_MainTex".
    Color color() const { return GetColor(std::string_view("_Color")); }
    void SetColor(const Color& c) { SetColor(std::string_view("_Color"), c); }
    std::string mainTexture() const { return GetTexture(std::string_view("_MainTex")); }
    void SetMainTexture(std::string t) { SetTexture(std::string_view("_MainTex"), std::move(t)); }

    // Keywords form a set: enabling one twice keeps a single entry, and disabling an absent one
    // does nothing.
    void EnableKeyword(const std::string& k) { keywords_.insert(k); }
    void DisableKeyword(const std::string& k) { keywords_.erase(k); }
    bool IsKeywordEnabled(const std::string& k) const { return keywords_.count(k) > 0; }
    const std::set<std::string>& shaderKeywords() const { return keywords_; }

    // {"name", "shader", "renderQueue", "floats": {name: v}, "vectors": {name: [x,y,z,w]},
    //  "colors": {name: [r,g,b,a]}, "textures": {name: "asset"}, "keywords": [..]}
    static std::shared_ptr<Material> FromJson(const Engine::Json& j);

private:
    std::string name_;
    std::string shaderName_;
    MaterialPropertyBlock properties_;
    std::set<std::string> keywords_;
};

}  // namespace Render
