#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Json.h"
#include "visuals/SkinInfo.h"

namespace Quillory {

// Every alternative skin, loaded once from "AltSkinsModels/SkinsData" (per world).
class SkinsData {
public:
    static constexpr const char* kResourcePath = "AltSkinsModels/SkinsData";
    struct Statics {
        std::shared_ptr<SkinsData> instance;
    };

    std::string mainPath;
    std::string lobbyCharacterPath;
    std::vector<SkinInfo> skins;

    // The loaded asset; an empty one (logged) when it cannot be read.
    static SkinsData& Instance();
    // The first skin of that name, or none.
    const SkinInfo* GetSkin(const std::string& skinName) const;
    std::vector<SkinInfo> GetSkinsOfCharacter(const std::string& character) const;
    // A record naming only a model: a character's own look.
    static SkinInfo MakeModelSkin(const std::string& modelName);
};

void from_json(const Engine::Json& j, SkinsData& s);

}  // namespace Quillory
