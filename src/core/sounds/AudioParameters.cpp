/*
 * Loads named character values from a resource and serves them by name. Instance loads once per
 * world and builds the lookup map from the parsed list before returning, so GetValue should be
 * reached through it.
 */
#include "core/sounds/AudioParameters.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

namespace Core {

void from_json(const Engine::Json& j, AudioParameters::CharacterParameter& p) {
    // Both entries are read with at(), with no default for a missing one.
    p.ParameterName = j.at("ParameterName").get<std::string>();
    p.value = j.at("value").get<float>();
}

void from_json(const Engine::Json& j, AudioParameters& a) {
    a._characters = j.at("_characters").get<std::vector<AudioParameters::CharacterParameter>>();
}

AudioParameters& AudioParameters::Instance() {
    auto& s = Engine::World::Current().Statics<AudioParameters>();
    if (!s.loaded) {
        auto asset = Engine::Resources::Current().Load<AudioParameters>(ResourceName);
        // Copies the asset so that building the map does not touch the loaded resource. A missing
        // asset becomes an empty object, which also prevents another load on the next call.
        s.loaded = asset ? std::make_shared<AudioParameters>(*asset) : std::make_shared<AudioParameters>();
    }
    if (!s.loaded->_inited) s.loaded->Build();
    return *s.loaded;
}

void AudioParameters::Build() {
    _inited = true;
    characters_.clear();
    for (const auto& c : _characters) {
        // Each name is listed once; a repeat is a broken asset, and its first entry stands.
        if (!characters_.emplace(c.ParameterName, c.value).second) {
            Engine::Debug::LogError("[AudioParameters] character listed twice: " + c.ParameterName);
        }
    }
}

float AudioParameters::GetValue(const std::string& name) const {
    auto it = characters_.find(name);
    // An unknown name gives 0, which callers cannot tell from a stored 0.
    return it == characters_.end() ? 0.0f : it->second;
}

}  // namespace Core
