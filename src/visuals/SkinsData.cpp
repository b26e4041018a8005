/*
 * Reads the alternative skins from JSON, keeps one loaded set per world and answers lookups by
 * skin name or by character. Instance loads on first use and builds the character index that
 * GetSkinsOfCharacter reads.
 */
#include "visuals/SkinsData.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

namespace Quillory {

void from_json(const Engine::Json& j, SkinInfo& s) {
    s.character = j.value("character", std::string());
    s.type = static_cast<SkinKind>(j.value("type", 0));
    s.skinName = j.value("skinName", std::string());
    s.modelName = j.value("modelName", std::string());
    s.materialNamesForBattle = j.value("materialNamesForBattle", std::vector<std::string>());
    s.materialNamesForLobby = j.value("materialNamesForLobby", std::vector<std::string>());
}

void from_json(const Engine::Json& j, SkinsData& s) {
    s.mainPath = j.value("mainPath", std::string());
    s.lobbyCharacterPath = j.value("lobbyCharacterPath", std::string());
    s.skins.clear();
    if (auto it = j.find("skins"); it != j.end() && it->is_array()) {
        // Entries that are not objects are skipped without a log line.
        for (const auto& e : *it)
            if (e.is_object()) s.skins.push_back(e.get<SkinInfo>());
    }
}

SkinsData& SkinsData::Instance() {
    auto& slot = Engine::World::Current().Statics<SkinsData>().instance;
    if (!slot) {
        auto& res = Engine::Resources::Current();
        auto loaded = res.Exists(kResourcePath) ? res.Load<SkinsData>(kResourcePath) : nullptr;
        if (!loaded) Engine::Debug::LogError("[SkinsData] can't load \"AltSkinsModels/SkinsData\"");
        // The world keeps its own copy, so building the index does not write to the loaded asset.
        // A failed load stores an empty set, so it is neither retried nor logged again.
        slot = loaded ? std::make_shared<SkinsData>(*loaded) : std::make_shared<SkinsData>();
    }
    slot->BuildIndex();
    return *slot;
}

const SkinInfo* SkinsData::GetSkin(const std::string& skinName) const {
    for (const auto& s : skins)
        if (s.skinName == skinName) return &s;
    return nullptr;
}

void SkinsData::BuildIndex() {
    if (_inited) return;
    // The index holds copies, so later changes to skins do not show in it.
    for (const auto& s : skins) skinsByCharacter[s.character].push_back(s);
    _inited = true;
}

std::vector<SkinInfo> SkinsData::GetSkinsOfCharacter(const std::string& character) {
    BuildIndex();
    auto it = skinsByCharacter.find(character);
    return it == skinsByCharacter.end() ? std::vector<SkinInfo>{} : it->second;
}

SkinInfo SkinsData::MakeModelSkin(const std::string& modelName) {
    SkinInfo s;
    s.modelName = modelName;
    return s;
}

}  // namespace Quillory
