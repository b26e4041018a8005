/*
 * Lends out textures filmed by a pool of previews, one character to an entry. GetPreviewTexture
 * picks an entry, notes the asking source as a holder, shows the character and turns the camera
 * on. Release removes a source from all entries and turns off the cameras left without a holder. A
 * scene load drops every holder at once. Instance finds or creates the pool, and Awake fills it.
 */
#include "lobby/characters/CharacterPreviewPool.h"

#include "lobby/characters/CharacterPreview.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"

namespace Quillory::Lobby {

void CharacterPreviewPool::Register(Engine::ComponentRegistry& registry) {
    registry.Register<CharacterPreviewPool>("CharacterPreviewPool")
        .Field("characterPreviewPrefab", &CharacterPreviewPool::characterPreviewPrefab)
        .Field("initialPoolSize", &CharacterPreviewPool::initialPoolSize)
        .Setter("textureToCopy", [](CharacterPreviewPool& p, const Engine::Json& j) {
            // Keys absent from the JSON take the same defaults as PreviewRenderTexture.
            p.textureToCopy.name = j.value("name", std::string());
            p.textureToCopy.width = j.value("width", 256);
            p.textureToCopy.height = j.value("height", 256);
            p.textureToCopy.format = j.value("format", std::string("ARGB32"));
        });
}

CharacterPreviewPool* CharacterPreviewPool::Instance() {
    auto& w = Engine::World::Current();
    auto& slot = w.Statics<CharacterPreviewPool>().instance;
    if (slot) return slot.Get();
    // A pool found by search is returned without filling the slot; Awake is what fills it.
    if (auto* found = w.FindObjectOfType<CharacterPreviewPool>()) return found;
    auto* go = w.CreateGameObject(kObjectName);
    go->transform()->SetPosition(glm::vec3(0, -1000, 0));
    return go->AddComponent<CharacterPreviewPool>();
}

void CharacterPreviewPool::Awake() {
    auto& slot = world()->Statics<CharacterPreviewPool>().instance;
    if (!slot) {
        slot = this;
        world()->DontDestroyOnLoad(gameObject());
    }
    while (static_cast<int32_t>(previewPool.size()) < initialPoolSize) {
        // Each entry uses the same template, so the first failure ends the loop, which otherwise
        // might never reach its size.
        if (!AddEntry()) break;
    }
    if (!subscribed_) {
        subscribed_ = true;
        Keep(world()->Scenes().sceneLoaded.Add([this](Engine::Scene, Engine::LoadSceneMode) { SwitchAllOff(); }));
    }
}

void CharacterPreviewPool::SwitchAllOff() {
    for (auto& e : previewPool) {
        if (e.preview && e.preview->camera) e.preview->camera->SetEnabled(false);
        // The characterId stays, so a later request for that character finds the entry whose model
        // is already loaded.
        e.sources.clear();
    }
}

CharacterPreviewEntry* CharacterPreviewPool::AddEntry() {
    auto& resources = Engine::Resources::Current();
    auto tpl = resources.LoadTemplate(characterPreviewPrefab);
    Engine::GameObject* go = tpl ? resources.Instantiate(*tpl, transform()) : nullptr;
    auto* preview = go ? go->GetComponentInChildren<CharacterPreview>(true) : nullptr;
    if (!preview) {
        Engine::Debug::LogError("[CharacterPreviewPool] no preview in \"" + characterPreviewPrefab + "\"", this);
        if (go) world()->Destroy(go);
        return nullptr;
    }
    // Offsets start at 20 and grow by 20, so entries stand at +20, +40, +60 along x and keep apart
    // from each other. A failed entry uses up no offset.
    go->transform()->SetPosition(go->transform()->position() + glm::vec3(nextOffset_, 0, 0));
    nextOffset_ += kOffsetStep;
    CharacterPreviewEntry entry;
    entry.preview = preview;
    entry.texture = std::make_shared<PreviewRenderTexture>(textureToCopy);
    if (Render::Camera* camera = preview->camera.Get()) {
        camera->SetTargetTextureSize(glm::ivec2(entry.texture->width, entry.texture->height));
        // The camera stays off until GetPreviewTexture hands the entry out.
        camera->SetEnabled(false);
    }
    previewPool.push_back(std::move(entry));
    // The pointer is valid only until the vector next grows.
    return &previewPool.back();
}

// Prefers the entry already showing this character, then one never used, then a new one. Ids are
// not cleared, so with five entries a sixth different character adds a sixth. The last resort
// reads back(), so the pool must not be empty; GetPreviewTexture sees to that.
CharacterPreviewEntry& CharacterPreviewPool::EntryFor(const std::string& characterId) {
    for (auto& e : previewPool)
        if (e.characterId == characterId) return e;
    for (auto& e : previewPool)
        if (e.characterId.empty()) return e;
    if (CharacterPreviewEntry* added = AddEntry()) return *added;
    return previewPool.back();
}

std::shared_ptr<PreviewRenderTexture> CharacterPreviewPool::GetPreviewTexture(const std::string& characterId,
                                                                               PreviewUsageSource source) {
    CharacterPreviewPool* pool = Instance();
    if (!pool) return nullptr;
    if (pool->previewPool.empty() && !pool->AddEntry()) return nullptr;
    CharacterPreviewEntry& e = pool->EntryFor(characterId);
    // Sources form a set: asking twice from one screen counts once, and a single Release ends it.
    e.sources.insert(source);
    if (CharacterPreview* preview = e.preview.Get()) {
        preview->ShowCharacter(characterId, "");
        if (preview->camera) preview->camera->SetEnabled(true);
    }
    e.characterId = characterId;
    return e.texture;
}

void CharacterPreviewPool::Release(PreviewUsageSource source) {
    CharacterPreviewPool* pool = Instance();
    if (!pool) return;
    for (auto& e : pool->previewPool) {
        if (!e.sources.erase(source)) continue;
        // If TrophyRoad and BattlePass both hold an entry, releasing one leaves the camera on for
        // the other.
        if (e.sources.empty() && e.preview && e.preview->camera) e.preview->camera->SetEnabled(false);
    }
}

}  // namespace Quillory::Lobby
