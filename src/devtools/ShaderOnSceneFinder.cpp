/*
 * Groups the scene's renderers by shader name and changes the shader of one group or of all of
 * them. CollectAll must run first, as it builds the groups that Previous and Next step through and
 * that Switch works on. Groups keep the name they were collected under even after a switch, which
 * is how the default can be found again.
 */
#include "devtools/ShaderOnSceneFinder.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace Quillory {

namespace {
ShaderOnSceneFinder::Statics& S() { return Engine::World::Current().Statics<ShaderOnSceneFinder>(); }
}  // namespace

ShaderOnSceneFinder* ShaderOnSceneFinder::Instance() { return S().instance.Get(); }

void ShaderOnSceneFinder::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ShaderOnSceneFinder>("ShaderOnSceneFinder");
}

void ShaderOnSceneFinder::Awake() { S().instance = this; }

void ShaderOnSceneFinder::OnDestroy() {
    // Clears the slot only if it still points here, so a newer instance that has taken it over is
    // left in place.
    if (S().instance.Get() == this) S().instance = nullptr;
}

void ShaderOnSceneFinder::CollectAll() {
    shaderNamesList_.clear();
    shaderWithRenderer_.clear();
    shaderNames_.clear();
    bool first = true;
    for (auto* root : world()->RootObjects()) {
        for (auto* renderer : root->GetComponentsInChildren<Render::Renderer>()) {
            auto material = renderer->material();
            if (!material) continue;
            const std::string name = material->shaderName();
            // The first renderer with a given shader adds its name to the list, so the list
            // follows the order of discovery, unlike the unordered map. The very first name also
            // becomes the selection, at index 0.
            if (!shaderWithRenderer_.count(name)) {
                shaderWithRenderer_[name];
                shaderNamesList_.push_back(name);
                if (first) {
                    currentShaderName_ = name;
                    currentIndex_ = 0;
                    first = false;
                }
            }
            shaderWithRenderer_[name].emplace_back(renderer);
            shaderNames_.emplace(name, name);
        }
    }
}

// Wraps an index that is one step out of range: with three names, 3 becomes 0 and -1 becomes 2. It
// moves the index alone; Previous and Next update the name afterwards.
void ShaderOnSceneFinder::SetIndex(int32_t index) {
    const auto count = static_cast<int32_t>(shaderNamesList_.size());
    if (index >= count) index = 0;
    else if (index < 0) index = count - 1;
    currentIndex_ = index;
}

std::string ShaderOnSceneFinder::Previous() {
    if (shaderNamesList_.empty()) return currentShaderName_;
    SetIndex(currentIndex_ - 1);
    currentShaderName_ = shaderNamesList_[static_cast<size_t>(currentIndex_)];
    return currentShaderName_;
}

std::string ShaderOnSceneFinder::Next() {
    if (shaderNamesList_.empty()) return currentShaderName_;
    SetIndex(currentIndex_ + 1);
    currentShaderName_ = shaderNamesList_[static_cast<size_t>(currentIndex_)];
    return currentShaderName_;
}

// Changes the materials but not the group's key, so the same group can be switched again under its
// collected name.
void ShaderOnSceneFinder::Switch(const std::string& group, const std::string& shader) {
    auto it = shaderWithRenderer_.find(group);
    if (it == shaderWithRenderer_.end()) return;
    // A renderer destroyed since the collection is passed over.
    for (auto& ref : it->second) {
        auto* renderer = ref.Get();
        if (!renderer) continue;
        if (auto material = renderer->material()) material->SetShaderName(shader);
    }
}

void ShaderOnSceneFinder::ChangeShaderToDiffuse() { Switch(currentShaderName_, kDiffuse); }

void ShaderOnSceneFinder::ChangeShaderToDefault() {
    auto it = shaderNames_.find(currentShaderName_);
    if (it != shaderNames_.end()) Switch(currentShaderName_, it->second);
}

void ShaderOnSceneFinder::AllDiffuse() {
    for (const auto& name : shaderNamesList_) Switch(name, kDiffuse);
}

}  // namespace Quillory
