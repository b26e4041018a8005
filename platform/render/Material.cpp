/*
 * Builds a material from JSON by sending each property section through the typed setters; an
 * absent section leaves its properties unset, and a value of the wrong type throws.
 */
#include "platform/render/Material.h"

namespace Render {

std::shared_ptr<Material> Material::FromJson(const Engine::Json& j) {
    auto m = std::make_shared<Material>(j.value("shader", std::string("Standard")));
    m->SetName(j.value("name", std::string()));
    m->renderQueue = j.value("renderQueue", -1);
    // The lambda returns a reference, so its fallback has to outlive the call.
    static const Engine::Json kEmpty = Engine::Json::object();  // read-only
    auto section = [&j](const char* key) -> const Engine::Json& {
        auto it = j.find(key);
        return it == j.end() ? kEmpty : *it;
    };
    for (const auto& [k, v] : section("floats").items()) m->SetFloat(std::string_view(k), v.get<float>());
    for (const auto& [k, v] : section("vectors").items()) {
        m->SetVector(std::string_view(k), v.get<glm::vec4>());
    }
    // Colours share the vectors' storage, so a name given in both sections ends with its colour.
    for (const auto& [k, v] : section("colors").items()) m->SetColor(std::string_view(k), v.get<Color>());
    for (const auto& [k, v] : section("textures").items()) {
        m->SetTexture(std::string_view(k), v.get<std::string>());
    }
    for (const auto& k : j.value("keywords", Engine::Json::array())) m->EnableKeyword(k.get<std::string>());
    return m;
}

}  // namespace Render
