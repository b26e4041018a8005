/*
 * Holds an ability's ID, texts and localisation keys, and fills them from a JSON object field by
 * field.
 */
#pragma once
#include <string>

#include "platform/engine/Json.h"

namespace Quillory::Abilities {

// What the lobby, notifications and the hold-to-describe show of an ability.
struct AbbilityDescription {
    std::string ID;
    std::string abilityNameLocKey;
    std::string description;
    std::string fullDescriptionLocKey;
    std::string shortDesciptionLocKey;
};

// Found by argument-dependent lookup when a JSON value is converted to this type. A missing key
// gives an empty string, not a failure.
inline void from_json(const Engine::Json& j, AbbilityDescription& d) {
    d.ID = j.value("ID", std::string());
    d.abilityNameLocKey = j.value("abilityNameLocKey", std::string());
    d.description = j.value("description", std::string());
    d.fullDescriptionLocKey = j.value("fullDescriptionLocKey", std::string());
    // The key must keep this spelling to match the member's data; another spelling would silently
    // read as empty.
    d.shortDesciptionLocKey = j.value("shortDesciptionLocKey", std::string());
}

}  // namespace Quillory::Abilities
