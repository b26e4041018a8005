#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Lobby {

class CharacterPreview;

enum class PreviewUsageSource : int32_t { None = 0, TrophyRoad = 1, BattlePass = 2 };

// What a preview camera renders into (the null renderer keeps only its description).
struct PreviewRenderTexture {
    std::string name;
    int32_t width = 256;
    int32_t height = 256;
    std::string format = "ARGB32";
};

struct CharacterPreviewEntry {
    Engine::Ref<CharacterPreview> preview;
    std::shared_ptr<PreviewRenderTexture> texture;
    std::string characterId;
    std::set<PreviewUsageSource> sources;
};

// Lobby character previews, each filming one character into its own texture for item views, the
// trophy road and the battle pass; a preview renders only while a screen holds it.
class CharacterPreviewPool : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);
    static constexpr const char* kObjectName = "CharacterPreviewPool";
    static constexpr float kOffsetStep = 20.0f;
    struct Statics {
        Engine::Ref<CharacterPreviewPool> instance;
    };

    std::vector<CharacterPreviewEntry> previewPool;
    // The template of one preview.
    std::string characterPreviewPrefab = "Prefabs/CharacterPreview";
    PreviewRenderTexture textureToCopy;
    int32_t initialPoolSize = 5;

    static CharacterPreviewPool* Instance();
    static std::shared_ptr<PreviewRenderTexture> GetPreviewTexture(const std::string& characterId, PreviewUsageSource source);
    static void Release(PreviewUsageSource source);

    void Awake() override;

    float NextOffset() const { return nextOffset_; }

private:
    CharacterPreviewEntry* AddEntry();
    CharacterPreviewEntry& EntryFor(const std::string& characterId);
    void SwitchAllOff();

    float nextOffset_ = kOffsetStep;
    bool subscribed_ = false;
};

}  // namespace Quillory::Lobby
