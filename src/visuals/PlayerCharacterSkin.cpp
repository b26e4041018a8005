/*
 * Changes how a match character looks by replacing meshes and materials on its existing renderers.
 * Apply looks the skin up in SkinsData; a NewMesh skin first has its model instantiated as a donor
 * of meshes, then the battle materials are set. If the model can't be loaded, the materials are
 * still applied.
 */
#include "visuals/PlayerCharacterSkin.h"

#include <vector>

#include "match/player/entity/PlayerCharacterView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "visuals/SkinLinks.h"
#include "visuals/SkinsData.h"

namespace Quillory {

std::string PlayerCharacterSkin::ModelPath(const std::string& character, const std::string& skinName,
                                           const std::string& model) {
    std::string path = "AltSkinsModels/" + skinName + "/" + model;
    if (character == "Zirir") path += "_battle";
    return path;
}

void PlayerCharacterSkin::Apply(Match::PlayerCharacterView& view, const std::string& skinName) {
    if (skinName.empty() || skinName.find("Default") != std::string::npos) return;
    const SkinInfo* skin = SkinsData::Instance().GetSkin(skinName);
    // NewModel skins are left untouched here, materials included.
    if (!skin || skin->type == SkinKind::NewModel) return;
    if (skin->type == SkinKind::NewMesh) {
        auto& resources = Engine::Resources::Current();
        auto tpl = resources.LoadTemplate(ModelPath(skin->character, skinName, skin->modelName));
        Engine::GameObject* instance = tpl ? resources.Instantiate(*tpl, view.transform()) : nullptr;
        if (instance) {
            auto* links = instance->GetComponentInChildren<SkinLinks>(true);
            std::vector<Render::SkinnedMeshRenderer*> targets;
            // Only skinned renderers are kept, in the view's order, because targets and links are
            // paired by index: target 0 takes its mesh from link 0.
            for (Render::Renderer* r : view.MainRenderers())
                if (auto* s = dynamic_cast<Render::SkinnedMeshRenderer*>(r)) targets.push_back(s);
            // A shorter list of links transplants only the renderers both have.
            for (size_t i = 0; links && i < targets.size() && i < links->skinnedMeshRenderers.size(); ++i) {
                if (Render::SkinnedMeshRenderer* src = links->skinnedMeshRenderers[i].Get())
                    Match::PlayerCharacterView::TransplantMesh(*targets[i], *src);
            }
            // The instance only lends its meshes, so it is removed at once rather than left
            // standing inside the character.
            Engine::World::Current().DestroyImmediate(instance);
        }
    }
    std::vector<std::shared_ptr<Render::Material>> materials;
    for (const auto& name : skin->materialNamesForBattle)
        materials.push_back(Render::MaterialLibrary::Load("AltSkinsModels/" + skinName + "/" + name));
    // Each skinned renderer gets the same full list; renderers of other kinds keep their
    // materials.
    for (Render::Renderer* r : view.MainRenderers())
        if (dynamic_cast<Render::SkinnedMeshRenderer*>(r)) r->SetSharedMaterials(materials);
}

}  // namespace Quillory
