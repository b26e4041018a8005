/*
 * Loads a character model under characterPoint and dresses it in a skin. ShowCharacter checks the
 * names, removes the old model and calls LoadModel, which picks the way to build the look from the
 * skin's record. InstantiateModel has to succeed first, because it sets currentCharacterObj, which
 * the mesh and material steps then read. TransplantMesh fits a skin's mesh to the skeleton of the
 * model already standing there.
 */
#include "lobby/characters/CharacterPreview.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "lobby/characters/CharacterModelPreviewController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/render/MaterialLibrary.h"
#include "progress/catalog/ItemCatalog.h"
#include "progress/catalog/ItemType.h"
#include "progress/items/CatItem.h"
#include "progress/player/MyPlayerInfo.h"
#include "visuals/SkinLinks.h"
#include "visuals/SkinsData.h"

namespace Quillory::Lobby {

namespace {
std::string Upper(std::string s) {
    // The unsigned char parameter matters: toupper has undefined behaviour for negative char
    // values other than EOF.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}
}  // namespace

bool CharacterPreview::IsSafeName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}

bool CharacterPreview::IsKnownSkin(const std::string& skin) {
    if (!IsSafeName(skin)) return false;
    // Either source is enough. A skin found only in the catalogue has no record, and LoadModel
    // then falls back to the character's own model.
    return SkinsData::Instance().GetSkin(skin) != nullptr || ItemCatalog::Instance().HasName(skin, ItemType::CatSkin);
}

void CharacterPreview::Start() { TakeRestRotation(); }

// Remembers the point's rotation once, so each newly shown character starts from it however the
// point was turned since. ShowCharacter calls this too, as it may run before Start. Without a
// point the flag stays false and the next call tries again.
void CharacterPreview::TakeRestRotation() {
    if (restTaken_) return;
    if (Engine::Transform* p = characterPoint.Get()) {
        restRotation_ = p->localRotation();
        restTaken_ = true;
    }
}

void CharacterPreview::ShowCharacter(const std::string& name, const std::string& skinName) {
    if (name.empty()) {
        currentCharacterObj = nullptr;
        shownName_.clear();
        shownSkin_.clear();
        return;
    }
    // The same request again keeps the present model, so it is not reloaded and its animation does
    // not restart.
    if (name == shownName_ && skinName == shownSkin_) return;
    TakeRestRotation();
    if (Engine::GameObject* old = currentCharacterObj.Get()) {
        // Hidden first, so the old model cannot appear beside the new one should its destruction
        // take effect later.
        old->SetActive(false);
        world()->Destroy(old);
    }
    currentCharacterObj = nullptr;
    // A skin counts only if its name contains the character's name: for "Abc", "AbcRed" is kept
    // while "XyzRed" becomes empty and gives the default look.
    std::string skin = skinName.find(name) == std::string::npos ? std::string() : skinName;
    // Names also come from other players' records and are joined into resource paths.
    if (!IsSafeName(name)) {
        Engine::Debug::LogError("[CharacterPreview] refused character name " + name);
        return;
    }
    if (!skin.empty() && !IsKnownSkin(skin)) {
        Engine::Debug::LogError("[CharacterPreview] unknown skin " + skin + ": the default look is shown");
        skin.clear();
    }
    LoadModel(name, skin);
    shownName_ = name;
    shownSkin_ = skin;
    if (Engine::Transform* p = characterPoint.Get()) p->SetLocalRotation(restRotation_);
    if (Gui::Label* l = characterNameLabel.Get()) {
        if (auto cat = Player::MyPlayerInfo::SelectedCatItem()) l->SetText(cat->LocalizedName());
    }
}

void CharacterPreview::LoadModel(const std::string& name, const std::string& skin) {
    if (skin.empty()) {
        InstantiateModel(SkinsData::MakeModelSkin(name));
        return;
    }
    const SkinInfo* record = SkinsData::Instance().GetSkin(skin);
    if (!record) {
        // A skin without a record shows the character's own model.
        InstantiateModel(SkinsData::MakeModelSkin(name));
        return;
    }
    // A new model replaces the whole template. A new mesh or material starts from the character's
    // own model and changes it, so those steps run only if that model was created.
    switch (record->type) {
        case SkinKind::NewModel:
            if (IsSafeName(record->modelName)) InstantiateModel(*record);
            break;
        case SkinKind::NewMesh:
            if (InstantiateModel(SkinsData::MakeModelSkin(name))) {
                // Meshes go first, then the materials are set on the same renderers.
                ApplySkinMeshes(*record);
                ApplyLobbyMaterials(*record);
            }
            break;
        case SkinKind::NewMaterial:
            if (InstantiateModel(SkinsData::MakeModelSkin(name))) ApplyLobbyMaterials(*record);
            break;
        default:
            break;
    }
}

// Returns null when the template is absent or cannot be instantiated; currentCharacterObj is set
// only on success.
Engine::GameObject* CharacterPreview::InstantiateModel(const SkinInfo& record) {
    auto& res = Engine::Resources::Current();
    const std::string path = kModelsPath + record.modelName;
    auto t = res.Exists(path) ? res.LoadTemplate(path) : nullptr;
    if (!t) {
        Engine::Debug::LogError("Miised chcracter preview prefab " + record.modelName);
        return nullptr;
    }
    Engine::GameObject* go = res.Instantiate(*t, characterPoint.Get());
    if (!go) return nullptr;
    go->transform()->SetLocalPosition(glm::vec3(0.0f));
    // glm takes w first, so this is the identity: the model's facing comes from characterPoint
    // alone.
    go->transform()->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    currentCharacterObj = go;
    // The flag lives on the preview, so every new model has to be given it again.
    if (auto* c = go->GetComponent<CharacterModelPreviewController>()) c->SetSkipStart(skipStartAnimation);
    return go;
}

void CharacterPreview::ApplyLobbyMaterials(const SkinInfo& record) {
    auto* model = currentCharacterObj ? currentCharacterObj->GetComponent<CharacterModelPreviewController>() : nullptr;
    if (!model) return;
    std::vector<std::shared_ptr<Render::Material>> materials;
    for (const auto& n : record.materialNamesForLobby) {
        if (!IsSafeName(n)) continue;
        if (auto m = Render::MaterialLibrary::Load(kSkinsPath + record.skinName + "/" + n)) materials.push_back(m);
    }
    // Every main renderer receives the same full material list.
    for (const auto& r : model->playerMainRenderers)
        if (auto* renderer = r.Get()) renderer->SetSharedMaterials(materials);
}

void CharacterPreview::ApplySkinMeshes(const SkinInfo& record) {
    auto* model = currentCharacterObj ? currentCharacterObj->GetComponent<CharacterModelPreviewController>() : nullptr;
    if (!model || !IsSafeName(record.modelName)) return;
    auto& res = Engine::Resources::Current();
    // With skinName "S" and modelName "M" this gives "AltSkinsModels/S/M", or
    // "AltSkinsModels/S/M_lobby" for the one character named here.
    const std::string path =
        kSkinsPath + record.skinName + "/" + record.modelName + (record.character == "Zirir" ? "_lobby" : "");
    auto t = res.Exists(path) ? res.LoadTemplate(path) : nullptr;
    if (!t) {
        Engine::Debug::LogError("There is not skin: " + record.skinName);
        return;
    }
    // This instance exists only to read its SkinLinks. It is destroyed at the end of the method,
    // once its meshes have been handed over.
    Engine::GameObject* temp = res.Instantiate(*t, characterPoint.Get());
    if (!temp) return;
    if (auto* links = temp->GetComponent<SkinLinks>()) {
        // Renderers are paired by index, which is why their order in both lists matters. With
        // three on the model and two in the skin, the third keeps its mesh.
        for (size_t i = 0; i < model->playerMainRenderers.size() && i < links->skinnedMeshRenderers.size(); ++i) {
            auto* target = model->playerMainRenderers[i].Get();
            auto* source = links->skinnedMeshRenderers[i].Get();
            if (target && source) TransplantMesh(*target, *source);
        }
    }
    world()->DestroyImmediate(temp);
}

void CharacterPreview::TransplantMesh(Render::SkinnedMeshRenderer& target, const Render::SkinnedMeshRenderer& source) {
    if (target.sharedMesh == source.sharedMesh) return;
    target.sharedMesh = source.sharedMesh;
    std::unordered_map<std::string, Engine::Ref<Engine::Transform>> byName;
    for (const auto& b : target.bones) {
        Engine::Transform* bone = b.Get();
        if (!bone) {
            Engine::Debug::LogError("character's bone is NULL!");
            continue;
        }
        // emplace keeps the first bone when two names are equal after upper-casing.
        byName.emplace(Upper(bone->gameObject()->name()), b);
    }
    // Sized to the source's bones: each of them is looked up, none is read past its end.
    std::vector<Engine::Ref<Engine::Transform>> bones(source.bones.size());
    for (size_t i = 0; i < source.bones.size(); ++i) {
        const Engine::Transform* sb = source.bones[i].Get();
        const std::string name = sb ? Upper(sb->gameObject()->name()) : std::string();
        auto it = byName.find(name);
        // Mesh weights refer to bones by index, so each match goes into the source's slot. A bone
        // without a match leaves an empty Ref there instead of shifting the later ones.
        if (it != byName.end()) bones[i] = it->second;
        else Engine::Debug::LogError("Can't find new mesh bone " + name + " in default character mesh");
    }
    target.bones = std::move(bones);
}

void CharacterPreview::Register(Engine::ComponentRegistry& registry) {
    auto b = registry.Register<CharacterPreview>("CharacterPreview");
    BindFields(b);
}

}  // namespace Quillory::Lobby
