#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Json.h"

namespace Quillory {

enum class SkinKind : int32_t { NewMaterial = 0, NewMesh = 1, NewModel = 2 };

// One alternative skin: which character wears it and what it replaces.
struct SkinInfo {
    std::string character;
    SkinKind type = SkinKind::NewMaterial;
    std::string skinName;
    std::string modelName;
    std::vector<std::string> materialNamesForBattle;
    std::vector<std::string> materialNamesForLobby;
};

void from_json(const Engine::Json& j, SkinInfo& s);

}  // namespace Quillory
