#pragma once
#include <map>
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
    // Built on first use of the instance.
    std::map<std::string, std::vector<SkinInfo>> skinsByCharacter;
    bool _inited = false;

    // The loaded asset; an empty one (logged) when it cannot be read.
    static SkinsData& Instance();
    // The first skin of that name, or none.
    const SkinInfo* GetSkin(const std::string& skinName) const;
    // The character's skins in asset order; a new empty list (not stored) when it has none.
    std::vector<SkinInfo> GetSkinsOfCharacter(const std::string& character);
    // Appends every skin to its character's list, once.
    void BuildIndex();
    // A record naming only a model: a character's own look.
    static SkinInfo MakeModelSkin(const std::string& modelName);
};

void from_json(const Engine::Json& j, SkinsData& s);

}  // namespace Quillory
