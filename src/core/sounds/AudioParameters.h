#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Json.h"

namespace Core {

// Maps character names to the value of the audio parameter "Characters" (a configuration asset).
class AudioParameters {
public:
    static constexpr const char* ResourceName = "Configs/AudioParameters";

    struct CharacterParameter {
        std::string ParameterName;
        float value = 0.0f;
    };
    struct Statics {
        std::shared_ptr<AudioParameters> loaded;
    };

    std::vector<CharacterParameter> _characters;

    // The loaded asset (an empty one, after a logged error, when it is missing or malformed).
    static AudioParameters& Instance();
    // 0 for a name that is not listed.
    float GetValue(const std::string& name) const;

private:
    void Build();
    std::unordered_map<std::string, float> characters_;
    bool _inited = false;
};

void from_json(const Engine::Json& j, AudioParameters::CharacterParameter& p);
void from_json(const Engine::Json& j, AudioParameters& a);

}  // namespace Core
