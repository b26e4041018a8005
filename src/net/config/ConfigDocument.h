#pragma once
#include "platform/engine/Json.h"

namespace Quillory {

// A configuration value whose typed reader is not registered: the document as parsed JSON. Any
// valid JSON text reads; a default one is an empty object.
struct ConfigDocument {
    Engine::Json json = Engine::Json::object();
};

inline void from_json(const Engine::Json& j, ConfigDocument& d) { d.json = j; }
inline void to_json(Engine::Json& j, const ConfigDocument& d) { j = d.json; }

}  // namespace Quillory
