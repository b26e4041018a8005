#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/Label.h"
#include "visuals/SkinInfo.h"

namespace Quillory::Lobby {

// Puts a character model with a chosen skin under a point of the scene.
class CharacterPreview : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);
    template <class T>
    static void BindFields(Engine::ComponentRegistry::Builder<T>& b);

    static constexpr const char* kModelsPath = "PreviewCharacters/";
    static constexpr const char* kSkinsPath = "AltSkinsModels/";

    Engine::Ref<Engine::Transform> characterPoint;
    Engine::Ref<Gui::Label> characterNameLabel;
    Engine::Ref<Render::Camera> camera;
    Engine::Ref<Engine::GameObject> catModel;
    Engine::Ref<Engine::GameObject> currentCharacterObj;
    bool skipStartAnimation = false;

    void ShowCharacter(const std::string& name, const std::string& skin);
    const std::string& ShownName() const { return shownName_; }
    const std::string& ShownSkin() const { return shownSkin_; }

    // A name that may be joined into a resource path: no separators, no "..".
    static bool IsSafeName(const std::string& name);
    // A skin the game knows (in the skins data or the catalogue) and safe in a path.
    static bool IsKnownSkin(const std::string& skin);
    // The target takes the source's mesh; its bones are matched by name (case ignored).
    static void TransplantMesh(Render::SkinnedMeshRenderer& target, const Render::SkinnedMeshRenderer& source);

    void Start() override;

private:
    void TakeRestRotation();
    void LoadModel(const std::string& name, const std::string& skin);
    Engine::GameObject* InstantiateModel(const SkinInfo& record);
    void ApplyLobbyMaterials(const SkinInfo& record);
    void ApplySkinMeshes(const SkinInfo& record);

    glm::quat restRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    bool restTaken_ = false;
    std::string shownName_;
    std::string shownSkin_;
};

template <class T>
void CharacterPreview::BindFields(Engine::ComponentRegistry::Builder<T>& b) {
    b.Reference("characterPoint", static_cast<Engine::Ref<Engine::Transform> T::*>(&CharacterPreview::characterPoint))
        .Reference("characterNameLabel", static_cast<Engine::Ref<Gui::Label> T::*>(&CharacterPreview::characterNameLabel))
        .Reference("camera", static_cast<Engine::Ref<Render::Camera> T::*>(&CharacterPreview::camera))
        .Reference("catModel", static_cast<Engine::Ref<Engine::GameObject> T::*>(&CharacterPreview::catModel))
        .Field("skipStartAnimation", static_cast<bool T::*>(&CharacterPreview::skipStartAnimation));
}

}  // namespace Quillory::Lobby
