#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/render/Material.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// Materials of the default interface shaders, kept by shader name and lent to draw calls instead
// of being created and destroyed each time a panel is shown and hidden. Never shrinks.
class DrawCallMaterialPool : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    using MaterialPtr = std::shared_ptr<Render::Material>;
    struct PoolUnit {
        MaterialPtr material;
        bool isFree = true;
    };
    struct Statics {
        Engine::Ref<DrawCallMaterialPool> instance;
    };

    // The shared instance, or null.
    static DrawCallMaterialPool* Instance();

    // True when the shader exists; each name is looked up in the engine once.
    bool FindShader(const std::string& name);
    MaterialPtr GetOrCreate(const std::string& key, const std::string& shaderName);
    MaterialPtr GetOrCreate(const std::string& key, const Render::Material& templateMaterial);
    bool Release(const std::string& key, const MaterialPtr& material);

    size_t UnitCount(const std::string& key) const;
    size_t FreeCount(const std::string& key) const;

    void Awake() override;
    void OnDestroy() override;

private:
    MaterialPtr Take(const std::string& key, const std::function<MaterialPtr()>& make);
    std::unordered_map<std::string, std::vector<PoolUnit>> _pool;
    std::unordered_set<std::string> shaderCache_;
};

}  // namespace Quillory::UI
