#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}
namespace Render {
class Renderer;
}

namespace Quillory {

// A rendering test tool: groups the scene's renderers by their material's shader and switches one
// group, or all, to the simple mobile diffuse shader and back.
class ShaderOnSceneFinder : public Engine::Behaviour {
public:
    static constexpr const char* kDiffuse = "Mobile/Diffuse";
    struct Statics {
        Engine::Ref<ShaderOnSceneFinder> instance;
    };
    static ShaderOnSceneFinder* Instance();
    static void Register(Engine::ComponentRegistry& registry);

    void Awake() override;
    void OnDestroy() override;

    // Renderers made after it wait for the next collection.
    void CollectAll();
    void AllDiffuse();
    void ChangeShaderToDiffuse();
    void ChangeShaderToDefault();
    // Wrap at both ends; with nothing collected they change nothing and return the empty name.
    std::string Previous();
    std::string Next();
    void SetIndex(int32_t index);
    int32_t CurrentIndex() const { return currentIndex_; }
    const std::string& CurrentShaderName() const { return currentShaderName_; }
    const std::vector<std::string>& ShaderNames() const { return shaderNamesList_; }

private:
    void Switch(const std::string& group, const std::string& shader);
    std::string currentShaderName_;
    int32_t currentIndex_ = 0;
    std::vector<std::string> shaderNamesList_;
    std::unordered_map<std::string, std::vector<Engine::Ref<Render::Renderer>>> shaderWithRenderer_;
    // The shader first met under each name: the one to restore.
    std::unordered_map<std::string, std::string> shaderNames_;
};

}  // namespace Quillory
