#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/engine/Json.h"

namespace Animation {

class RuntimeAnimatorController;

// State machine controllers of one world by asset path, read once so every animator that names a
// document shares its graph and clips.
//
// A controller document: "clips" (name, length, loop, events of time, function and optional int,
// float and string), "parameters" (name, type float|int|bool|trigger, default) and "layers" (name,
// weight, default state, "states" with clip, speed, speedParameter and "transitions", and
// "anyState" transitions). A transition: "to", "conditions" (parameter, mode if|ifNot|greater|
// less|equals|notEqual, threshold), optional "exitTime", "offset", "canTransitionToSelf".
// An override document names a "base" controller document and maps base clip names to its own
// "clips" under "overrides".
class AnimatorControllerLibrary {
public:
    // The current world's controller at path, or null with a logged error when it is missing or bad.
    static std::shared_ptr<RuntimeAnimatorController> Load(const std::string& path);
    // Reads one document; throws std::runtime_error naming what is wrong. Bases load through Load.
    static std::shared_ptr<RuntimeAnimatorController> Read(const Engine::Json& doc, const std::string& name);

private:
    std::unordered_map<std::string, std::shared_ptr<RuntimeAnimatorController>> loaded_;
};

}  // namespace Animation
